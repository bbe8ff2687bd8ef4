/*
 * Formats numbers, flags and strings as script text; the number forms all go through decimal(), so
 * they share its rounding.
 */
#include "core/values.h"

#include <cmath>

namespace kiv::js {
namespace {

constexpr int storedDecimals = 8;

} // namespace

QString integer(double number)
{
    return decimal(number, 0);
}

QString decimal(double number, int places)
{
    // 1.005 is a little less than that in binary. Rounding to the stored precision first lets it become 1.01.
    const double stored = std::round(number * std::pow(10, storedDecimals));
    // For 1.005 and two places, stored is 100500000; divided by 10^6 it is 100.5, which rounds to
    // 101 and gives 1.01.
    const double rounded = std::round(stored / std::pow(10, storedDecimals - places)) / std::pow(10, places);
    // Scaling by 10^8 can overflow for huge numbers, which are then formatted directly.
    if (!std::isfinite(rounded))
        return QString::number(number, 'f', places);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', places); // never "-0"
}

QString shortest(double number)
{
    QString digits = decimal(number, storedDecimals);
    // 1.50000000 becomes 1.5. The point stops the loop, so 10.00000000 keeps the zero of its 10.
    while (digits.endsWith('0'))
        digits.chop(1);
    return digits.endsWith('.') ? digits.chopped(1) : digits;
}

QString flag(bool on)
{
    return on ? "true" : "false";
}

QString text(const QString &text, QChar quote)
{
    QString escaped = trimBlanks(text);
    // Backslashes go first; later, the ones added before quotes would be doubled too.
    escaped.replace('\\', "\\\\").replace(quote, QString('\\') + quote);
    escaped.replace('\r', "\\r").replace('\n', "\\n");
    escaped.replace(QChar::LineSeparator, "\\u2028").replace(QChar::ParagraphSeparator, "\\u2029");
    return quote + escaped + quote;
}

QString pair(double x, double y)
{
    return text(integer(x) + ',' + integer(y));
}

QString Fields::pair(const QString &element) const
{
    return js::pair(m_record.number(element + "x"), m_record.number(element + "y"));
}

} // namespace kiv::js
