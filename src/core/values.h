#pragma once

#include "platform/table.h"

/// The forms in which values stand in a plug-in file.
namespace kiv::js {

/// `816`: rounded, halves away from zero.
QString integer(double number);
/// `1.0`, `0.01`: with exactly `places` digits after the point.
QString decimal(double number, int places);
/// `1.5`, `2`: with no more digits than it needs.
QString shortest(double number);
/// `true`, `false`
QString flag(bool on);
/// `'abc'`: without its outer blanks, and escaped so that the game reads what was typed.
QString text(const QString &text, QChar quote = '\'');
/// `'120,40'`
QString pair(double x, double y);

/// Reads the fields of one record in these forms.
class Fields
{
public:
    explicit Fields(const Record &record) : m_record(record) {}

    QString integer(const QString &field) const { return js::integer(m_record.number(field)); }
    QString decimal(const QString &field, int places) const
    {
        return js::decimal(m_record.number(field), places);
    }
    QString shortest(const QString &field) const { return js::shortest(m_record.number(field)); }
    /// True only where the field holds 1.
    QString flag(const QString &field) const { return js::flag(m_record.number(field) == 1); }
    QString quotedFlag(const QString &field) const { return js::text(flag(field)); }
    QString text(const QString &field, QChar quote = '\'') const
    {
        return js::text(m_record.text(field), quote);
    }
    /// A word or expression that is stored as script already.
    QString script(const QString &field) const { return m_record.trimmed(field); }
    /// The `x` and `y` fields of an element.
    QString pair(const QString &element) const;

private:
    Record m_record;
};

} // namespace kiv::js
