#pragma once

#include <QRect>
#include <QString>

#include <gmock/gmock.h>

// How Qt's values appear in a failed expectation.

inline void PrintTo(const QString &text, std::ostream *out)
{
    testing::internal::PrintTo(text.toStdString(), out);
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    testing::internal::PrintTo(bytes.left(20'000).toStdString(), out);
}

inline void PrintTo(const QPoint &point, std::ostream *out)
{
    *out << point.x() << ',' << point.y();
}

inline void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << "×" << size.height();
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << "×" << rect.height();
}

/// Matches a QString or QByteArray that contains `part`.
MATCHER_P(Has, part, "")
{
    return arg.contains(part);
}
