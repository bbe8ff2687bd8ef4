#pragma once

#include <QHash>
#include <QRect>

namespace game {

/// The values that the plug-ins have left, as texts under their paths: `A.list[2]['x']` is "A.list.2.x".
///
/// A value that is missing reads as empty, 0 or false. Numbers are bounded, so sums of them cannot overflow.
class Variables
{
public:
    explicit Variables(QHash<QString, QString> values = {}) : m_values(std::move(values)) {}

    /// The variables whose paths begin with `prefix`, by the rest of their paths.
    Variables in(const QString &prefix) const;

    bool has(const QString &name) const { return m_values.contains(m_prefix + name); }
    QString text(const QString &name) const { return m_values.value(m_prefix + name); }
    bool isOn(const QString &name) const { return text(name) == "true"; }
    double real(const QString &name) const;
    int number(const QString &name) const { return qRound(real(name)); }

    QPoint point(const QString &x, const QString &y) const { return {number(x), number(y)}; }
    /// The variables `stem` + "X" and `stem` + "Y".
    QPoint point(const QString &stem) const { return point(stem + 'X', stem + 'Y'); }
    /// A point that is written as "x,y".
    QPoint pair(const QString &name) const;
    QSize size(const QString &width, const QString &height) const { return {number(width), number(height)}; }

    /// The entries of a list of records, from 0 up to the first that is missing.
    QList<Variables> records(const QString &list) const;

private:
    QHash<QString, QString> m_values;
    QString m_prefix;
};

} // namespace game
