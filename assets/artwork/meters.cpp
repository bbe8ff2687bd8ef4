/*
 * Builds bars, digit strips, cursors, frames and round diagrams out of the painting helpers,
 * nearly all as finished pictures. Only drawGaugeTrack paints with the caller's painter, since a
 * groove belongs to the panel around it. The arrow and the magic circle are drawn in fixed design
 * units, 32 and 200 wide, and scaled to the size asked for. The radar plate and the magic circle
 * place their points with polar, which counts in turns from the top.
 */
#include "meters.h"

namespace art {
using namespace palette;
namespace {

/// The point `turns` of a full circle clockwise from the top.
QPointF polar(qreal radius, qreal turns)
{
    // Qt measures angles anticlockwise from three o'clock, hence the 90 and the minus. Turns of 0
    // give (0, -radius), the top, and 0.25 gives (radius, 0), the right.
    return QLineF::fromPolar(radius, 90 - 360 * turns).p2();
}

} // namespace

QImage gauge(QSize size, QColor colour)
{
    return picture(size, [&](QPainter &painter) {
        const QRectF bar({}, size);
        // Half the height is the limit, so a thin bar gets round ends: 10 px high gives 4, 6 px
        // high gives 3.
        const qreal radius = qMin(4.0, bar.height() / 2);
        painter.setBrush(horizontal(bar, {colour.darker(150), colour, mix(colour, paleGold, 0.3)}));
        painter.drawRoundedRect(bar, radius, radius);
        painter.setBrush(vertical(bar, {alpha(Qt::white, 130), alpha(Qt::white, 0), alpha(night, 80)}));
        painter.drawRoundedRect(bar, radius, radius);
    });
}

void drawGaugeTrack(QPainter &painter, const QRectF &bar)
{
    QPainterPath groove;
    // The 1 px outline adds half a pixel to these 1.5, which makes up the 2 px reach.
    groove.addRoundedRect(bar.adjusted(-1.5, -1.5, 1.5, 1.5), 5, 5);
    painter.fillPath(groove, alpha(night, 220));
    painter.strokePath(groove, QPen(alpha(gold, 130), 1));
}

QImage number(const QString &digits, QSize cell, QColor colour)
{
    // Both height and width limit the letters. A 10 by 16 cell gives min(16, 16) = 16, and a 16 by
    // 28 cell gives min(28, 26) = 26.
    const int size = qMin(cell.height(), qRound((cell.width() - 1) / 0.57));
    return strip(int(digits.size()), 1, [&](int i) {
        return picture(cell, [&](QPainter &painter) {
            drawText(painter, QRectF({}, cell), digits.mid(i, 1), {size, colour});
        });
    });
}

QImage numberSheet(QSize cell, QColor colour)
{
    return number("0123456789", cell, colour);
}

QImage arrow(QSize size, Qt::ArrowType direction)
{
    return picture(size, [&](QPainter &painter) {
        painter.scale(size.width() / 32.0, size.height() / 32.0);
        // This shift is in design units because the scale is already set; it puts the origin in
        // the middle, so the rotation turns the head in place.
        painter.translate(16, 16);
        // The head is drawn pointing right and turned clockwise from there. Any other direction,
        // RightArrow included, stays unturned.
        painter.rotate(direction == Qt::DownArrow   ? 90
                       : direction == Qt::LeftArrow ? 180
                       : direction == Qt::UpArrow   ? 270
                                                    : 0);
        drawGlow(painter, {}, 16, alpha(aqua, 120));
        const QPainterPath head = shape("M13 0 Q0 -4 -11 -12 Q-8 -4 -5 0 Q-8 4 -11 12 Q0 4 13 0 Z");
        painter.strokePath(head, roundPen(alpha(night, 200), 2.5));
        painter.fillPath(head, gilding(head.boundingRect()));
        painter.fillPath(shape("M13 0 L-5 0 Q-8 4 -11 12 Q0 4 13 0 Z"), alpha(bronze, 110));
    });
}

QImage selectionFrame(QSize size)
{
    return picture(size, [&](QPainter &painter) {
        QPainterPath frame;
        // The inset is half the widest pen, 7, so the glow just reaches the edge without being cut
        // off.
        frame.addRoundedRect(QRectF({}, size).adjusted(3.5, 3.5, -3.5, -3.5), 5, 5);
        painter.fillPath(frame, alpha(aqua, 30));
        for (const int width : {7, 5, 3})
            painter.strokePath(frame, QPen(alpha(aqua, 44), width));
        painter.strokePath(frame, QPen(paleGold, 1.2));
    });
}

QImage radarPlate(int side, int axes, const QStringList &labels)
{
    return picture({side, side}, [&](QPainter &painter) {
        painter.translate(side / 2.0, side / 2.0);
        const qreal rim = side / 2.0 - 2;
        // With labels, a side of 200 gives a rim of 98, a web reaching 64 and labels centred at
        // 82.
        const qreal reach = rim - (labels.isEmpty() ? 6 : 34);
        painter.setPen(QPen(gilding({-rim, -rim, 2 * rim, 2 * rim}), 1.4));
        painter.setBrush(alpha(navy, 215));
        painter.drawEllipse(QPointF(), rim, rim);
        drawGlow(painter, {}, rim, alpha(aqua, 60));
        for (int axis = 0; axis < axes; ++axis) {
            const qreal turns = qreal(axis) / axes;
            for (int ring = 1; ring <= 4; ++ring) {
                painter.setPen(ring == 4 ? alpha(gold, 210) : alpha(aqua, 70));
                // Each spoke draws only the chord to the next one; the last chord returns to the
                // first spoke and closes the ring.
                painter.drawLine(polar(reach * ring / 4, turns), polar(reach * ring / 4, turns + 1.0 / axes));
            }
            painter.setPen(alpha(aqua, 70));
            painter.drawLine(QPointF(), polar(reach, turns));
            drawSparkle(painter, polar(reach, turns), 4);
            // A rectangle of no size makes drawText centre the label on this point. A missing
            // label comes back from value() as an empty string.
            drawText(painter, {polar(reach + 18, turns), QSizeF(0, 0)}, labels.value(axis), {12, gold});
        }
    });
}

QImage magicCircle(int side, QColor colour, int points)
{
    static const char *const runes[] = {"M0 -4 L0 4 M-3 -2 L3 1",  "M-3 4 L0 -4 L3 4",
                                        "O0 0 2 M0 -4 L0 4",       "M-2 -4 L-2 4 L3 0 Z",
                                        "M-3 -3 L3 -3 L-3 3 L3 3", "M-3 -4 Q0 3 3 -4 M0 0 L0 4",
                                        "M0 -4 L3 0 L0 4 L-3 0 Z"};
    QPainterPath lines = shape("O0 0 97 O0 0 94 O0 0 79 O0 0 76 O0 0 44 O0 0 41");
    // The rune is moved out first and then turned, as QTransform applies the last call first. 86.5
    // is midway between the circles of radius 79 and 94, and the remainders keep the index within
    // the seven runes.
    for (int i = 0; i < 35; ++i)
        lines.addPath(
            QTransform().rotate(i * 360.0 / 35).translate(0, -86.5).map(shape(runes[i * i % 11 % 7])));
    for (int i = 0; i < points; ++i) {
        lines.moveTo(polar(76, qreal(i) / points));
        // Each line skips one point: six points make two triangles, five make a pentagram.
        lines.lineTo(polar(76, (i + 2.0) / points));
        lines.addEllipse(polar(64, (i + 0.5) / points), 5, 5);
    }
    return picture({side, side}, [&](QPainter &painter) {
        painter.scale(side / 200.0, side / 200.0);
        painter.translate(100, 100);
        // Every opacity here derives from the colour's own, so a fainter colour fades the whole
        // circle evenly.
        drawGlow(painter, {}, 100, alpha(colour, colour.alpha() / 3));
        painter.strokePath(lines, roundPen(alpha(colour, colour.alpha() / 8), 3.5));
        painter.strokePath(lines, roundPen(alpha(colour, colour.alpha() * 3 / 4), 0.8));
        for (int i = 0; i < points; ++i)
            drawSparkle(painter, polar(76, qreal(i) / points), 7, alpha(paleGold, colour.alpha()));
    });
}

} // namespace art
