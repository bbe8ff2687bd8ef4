#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

/// The artwork's toolkit. A drawX function paints with a painter and leaves its state as it was; a
/// function named by a noun returns a finished picture.
namespace art {

namespace palette {
inline constexpr QColor night(8, 13, 30);
inline constexpr QColor navy(18, 34, 68);
inline constexpr QColor teal(28, 88, 112);
inline constexpr QColor aqua(120, 224, 236);
inline constexpr QColor gold(222, 186, 112);
inline constexpr QColor paleGold(255, 240, 196);
inline constexpr QColor bronze(150, 108, 54);
inline constexpr QColor ivory(244, 240, 228);
inline constexpr QColor mist(156, 182, 206);
inline constexpr QColor hp(244, 104, 104);
inline constexpr QColor mp(84, 168, 252);
inline constexpr QColor tp(252, 168, 64);
inline constexpr QColor exp(124, 220, 140);
} // namespace palette

inline constexpr QSize screenSize(816, 624);

/// A transparent picture painted by `draw`, antialiased and with no pen set.
QImage picture(QSize size, const std::function<void(QPainter &)> &draw);

/// Equally large frames laid out row by row; `frame` is called with 0, 1, 2...
QImage strip(int columns, int rows, const std::function<QImage(int)> &frame);

QColor alpha(QColor colour, int opacity);
QColor mix(QColor from, QColor to, qreal share);

/// A gradient through evenly spaced colours, from the top of `area` to its bottom.
QLinearGradient vertical(const QRectF &area, const QList<QColor> &colours);
QLinearGradient horizontal(const QRectF &area, const QList<QColor> &colours);
/// Polished gold, lit from above.
QLinearGradient gilding(const QRectF &area);

/// A path from blank-separated absolute commands: M, L, Q, C and Z as in SVG, and "O x y r" for a circle.
QPainterPath shape(const QString &commands);
QPen roundPen(const QBrush &brush, qreal width);

void drawGlow(QPainter &painter, QPointF centre, qreal radius, QColor colour);
/// A four-pointed glint.
void drawSparkle(QPainter &painter, QPointF centre, qreal radius, QColor colour = palette::paleGold);

struct TextStyle {
    int size = 16;
    QColor colour = palette::ivory;
    Qt::Alignment align = Qt::AlignCenter; ///< Horizontal only: text is always centred vertically.
    bool serif = false;
    qreal spacing = 0;
};

/// One line of bold text with a dark rim, legible on any ground.
void drawText(QPainter &painter, const QRectF &area, const QString &text, const TextStyle &style = {});

} // namespace art
