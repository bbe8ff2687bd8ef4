/*
 * Reads the plug-ins' texts as numbers, points and lists of records, looking each name up behind
 * the current prefix.
 */
#include "variables.h"

#include <algorithm>

namespace game {
namespace {

double bounded(const QString &text)
{
    const double value = text.toDouble();
    // Qt also reads "nan" and "inf" as numbers. The first becomes 0, since clamping would let it
    // through, and the second becomes 100000.
    return qIsNaN(value) ? 0 : std::clamp(value, -1e5, 1e5);
}

} // namespace

Variables Variables::in(const QString &prefix) const
{
    Variables inner = *this;
    // Prefixes add up, so in() can be called on its own result.
    inner.m_prefix += prefix;
    return inner;
}

double Variables::real(const QString &name) const
{
    return bounded(text(name));
}

QPoint Variables::pair(const QString &name) const
{
    const QStringList parts = text(name).split(',');
    // A missing part counts as 0, so "12" gives (12, 0).
    return QPointF(bounded(parts.value(0)), bounded(parts.value(1))).toPoint();
}

QList<Variables> Variables::records(const QString &list) const
{
    QList<Variables> records;
    for (QString entry = list + ".0"; has(entry); entry = list + '.' + QString::number(records.size()))
        records.append(in(entry + '.'));
    return records;
}

} // namespace game
