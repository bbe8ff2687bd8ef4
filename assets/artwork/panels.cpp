/*
 * Draws windows, tabs, round buttons and the frame around a whole screen. Panels, plates and
 * ribbons share one route: chamfered makes the outline and drawGlass fills, lights and rims it.
 * The screen frame instead lays thin washes over everything and uses the outlines only for its
 * border lines. Functions that return a picture wrap the same painting code in picture(). Painting
 * runs from back to front, so the order of calls decides what covers what.
 */
#include "panels.h"

namespace art {
using namespace palette;
namespace {

QRectF inset(const QRectF &area, qreal by)
{
    return area.adjusted(by, by, -by, -by);
}

QPainterPath chamfered(const QRectF &area, qreal cut)
{
    // The points run clockwise from the top left. The cut must not exceed half the shorter side,
    // or the edges would cross.
    const qreal l = area.left(), t = area.top(), r = area.right(), b = area.bottom();
    QPainterPath path;
    path.addPolygon(QList<QPointF>{{l + cut, t},
                                   {r - cut, t},
                                   {r, t + cut},
                                   {r, b - cut},
                                   {r - cut, b},
                                   {l + cut, b},
                                   {l, b - cut},
                                   {l, t + cut}});
    // Adds the eighth side, across the top left corner; without it a stroke would leave a gap
    // there.
    path.closeSubpath();
    return path;
}

void drawCorners(QPainter &painter, const QRectF &area, qreal scale)
{
    // Drawn for the top left corner, with the corner itself at the origin.
    static const QPainterPath leaves =
        shape("M0 0 L7 2 L9 9 L2 7 Z M9 3 Q15 0 28 3 Q17 3 12 7 Z M3 9 Q0 15 3 28 Q3 17 7 12 Z");
    for (const int x : {1, -1}) {
        for (const int y : {1, -1}) {
            // A scale of -1 mirrors the leaves and the shift moves them to the matching edge. With
            // scale 1.5 and a right edge at 812, the tip at 28 lands on 812 - 42 = 770.
            const QTransform place(x * scale, 0, 0, y * scale, x > 0 ? area.left() : area.right(),
                                   y > 0 ? area.top() : area.bottom());
            painter.fillPath(place.map(leaves), y > 0 ? mix(gold, paleGold, 0.4) : gold);
        }
    }
}

void drawGlass(QPainter &painter, const QPainterPath &outline, Light light)
{
    const QRectF area = outline.boundingRect();
    const bool lit = light == Light::Lit;
    // Opacities of 226 to 234 out of 255 let about a tenth of the background show through.
    painter.fillPath(outline, vertical(area, {alpha(lit ? teal.lighter(140) : mix(navy, teal, 0.4), 232),
                                              alpha(lit ? teal : navy, 226),
                                              alpha(mix(navy, night, lit ? 0 : 0.6), 234)}));
    painter.save();
    // The clip hides the outer half of each stroke, so widths of 4, 8 and 12 glow 2, 4 and 6 px
    // inwards. Intersecting keeps any clip the caller has set.
    painter.setClipPath(outline, Qt::IntersectClip);
    for (const int width : {4, 8, 12})
        painter.strokePath(outline, QPen(alpha(aqua, lit ? 36 : 7), width));
    // The clip must go before the rim is drawn, or the rim would lose its outer half too.
    painter.restore();
    // The dark line is wider than the gold one above it and shows for 0.9 px on either side.
    painter.strokePath(outline, QPen(alpha(night, 170), 3));
    painter.strokePath(outline, QPen(lit ? QBrush(paleGold) : gilding(area), 1.2));
}

} // namespace

void drawPanel(QPainter &painter, const QRectF &area, Light light)
{
    // The shorter side sets the ornament's scale: 138 by 184 gives 0.92, while a 48 px high strip
    // would give 0.32 and is held at 0.45.
    const qreal scale = qBound(0.45, qMin(area.width(), area.height()) / 150, 1.0);
    // 1.5 is half the widest rim stroke, so the rim ends exactly at the edge of `area`.
    drawGlass(painter, chamfered(inset(area, 1.5), 6 * scale), light);
    painter.strokePath(chamfered(inset(area, 4.5), 5 * scale), QPen(alpha(gold, 50), 1));
    drawCorners(painter, inset(area, 2), scale);
}

QImage panel(QSize size, const QString &title, Light light)
{
    return picture(size, [&](QPainter &painter) {
        drawPanel(painter, QRectF({}, size), light);
        if (title.isEmpty())
            return;
        drawText(painter, QRectF(0, 7, size.width(), 24), title,
                 {.colour = gold, .serif = true, .spacing = 3});
        drawDivider(painter, 12, size.width() - 12, 34);
    });
}

void drawWell(QPainter &painter, const QRectF &area)
{
    QPainterPath path;
    // The half pixel sets the 1 px outline squarely on whole pixels when the area has whole
    // coordinates.
    path.addRoundedRect(inset(area, 0.5), 4, 4);
    painter.fillPath(path, alpha(night, 120));
    painter.strokePath(path, QPen(alpha(aqua, 36), 1));
}

void drawDiamond(QPainter &painter, QPointF centre, qreal radius, QColor colour)
{
    // The radius is 1, so the transform can scale by the wanted radius directly.
    static const QPainterPath diamond = shape("M0 -1 L1 0 L0 1 L-1 0 Z");
    painter.fillPath(QTransform(radius, 0, 0, radius, centre.x(), centre.y()).map(diamond), colour);
}

void drawDivider(QPainter &painter, qreal left, qreal right, qreal y)
{
    const QRectF rule(left, y, right - left, 1);
    painter.fillRect(
        rule, horizontal(rule, {alpha(gold, 0), alpha(gold, 170), gold, alpha(gold, 170), alpha(gold, 0)}));
    drawDiamond(painter, rule.center(), 3.5, paleGold);
}

void drawScreenFrame(QPainter &painter, const QString &title, const QString &subtitle, Icon icon)
{
    const QRectF screen({}, screenSize);
    painter.fillRect(screen,
                     vertical(screen, {alpha(teal, 60), alpha(navy, 30), alpha(navy, 50), alpha(teal, 64)}));
    painter.strokePath(chamfered(inset(screen, 5.5), 8), QPen(alpha(gold, 150), 1));
    painter.strokePath(chamfered(inset(screen, 8.5), 7), QPen(alpha(gold, 45), 1));

    const QRectF band(9, 9, screen.width() - 18, 42);
    painter.fillRect(
        band, horizontal(band, {alpha(teal, 225), alpha(navy, 215), alpha(navy, 150), alpha(navy, 90)}));
    const QRectF rule(band.left(), band.bottom(), band.width(), 1);
    painter.fillRect(rule, horizontal(rule, {gold, alpha(gold, 170), alpha(gold, 40)}));
    drawGlow(painter, {50, 30}, 28, alpha(aqua, 100));
    drawIcon(painter, {36, 16, 28, 28}, icon);
    drawText(painter, {76, 10, 300, 40}, title, {25, gold, Qt::AlignLeft, true, 5});
    // Allows 30 px for each character, the letter size of 25 plus a spacing of 5, and a gap of 10
    // after the title's start at 76. Three characters put the diamond at 176 and the subtitle at
    // 190. The sum suits full-width characters; narrower letters leave a wider gap.
    const qreal end = 86 + qreal(title.size()) * 30;
    drawDiamond(painter, {end, 32}, 3);
    drawText(painter, {end + 14, 12, 300, 40}, subtitle, {12, mist, Qt::AlignLeft, true, 4});
    // From right to left the glints shrink from 8 to 6 to 4 and fade from 220 to 160 to 100.
    for (int i = 0; i < 3; ++i)
        drawSparkle(painter, {band.right() - 38 - 20 * i, 30}, 8 - 2 * i, alpha(gold, 220 - 60 * i));
    drawCorners(painter, inset(screen, 4), 1.5);
}

QImage screenLayout(const QString &title, const QString &subtitle, Icon icon)
{
    return picture(screenSize, [&](QPainter &painter) { drawScreenFrame(painter, title, subtitle, icon); });
}

QImage plate(QSize size, const QString &caption, std::optional<Icon> icon, Light light)
{
    return picture(size, [&](QPainter &painter) {
        const QRectF area = inset(QRectF({}, size), 1.5);
        drawGlass(painter, chamfered(area, qMin(area.height() * 0.3, 12.0)), light);
        // Height 32 gives 14 px letters; 48 would give 21 and is held at 19.
        const int letter = qBound(11, size.height() * 9 / 20, 19);
        const qreal side = icon ? qMin(size.height() * 0.6, 28.0) : 0;
        // The 6 px gap is needed only between an icon and a caption; an icon alone stays centred.
        const qreal lead = icon && !caption.isEmpty() ? side + 6 : side;
        if (icon)
            drawIcon(painter,
                     {area.center().x() - (lead + qreal(caption.size()) * letter) / 2,
                      area.center().y() - side / 2, side, side},
                     *icon);
        // Moving the left edge by `lead` shifts the text's centre by half of it, so icon and
        // caption are centred as a pair. On a 120 by 40 plate with two full-width characters, the
        // icon spans 27 to 51 and the text 57 to 93.
        drawText(painter, area.adjusted(lead, 0, 0, 0), caption,
                 {letter, light == Light::Lit ? paleGold : ivory});
    });
}

QImage medallion(QSize size, Icon icon, const QString &caption, QColor enamel)
{
    return picture(size, [&](QPainter &painter) {
        const qreal side = qMin(size.width(), size.height());
        // The disc sits at the top, and any spare height is left below it for the ribbon. A 60 by
        // 70 button has its disc from 2.5 to 57.5 and its ribbon from 49.5, so the two overlap.
        const QRectF disc = inset({(size.width() - side) / 2, 0, side, side}, 2.5);
        painter.setPen(QPen(gilding(disc), 2));
        painter.setBrush(vertical(disc, {enamel.lighter(120), mix(enamel, night, 0.8)}));
        painter.drawEllipse(disc);
        painter.setPen(QPen(alpha(gold, 90), 1));
        // Without this the inner ring would fill the disc again with its own gradient.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(inset(disc, 3.5));
        drawGlow(painter, disc.center(), side * 0.42, alpha(enamel.lighter(220), 110));
        drawIcon(painter, inset(disc, side * 0.2), icon);
        if (caption.isEmpty())
            return;
        const QRectF ribbon(1.5, size.height() - 20.5, size.width() - 3, 19);
        drawGlass(painter, chamfered(ribbon, 5), Light::Normal);
        // Captions of one or two characters are spread out; longer ones need the width.
        drawText(painter, ribbon, caption, {.size = 13, .spacing = caption.size() < 3 ? 3.0 : 0});
    });
}

} // namespace art
