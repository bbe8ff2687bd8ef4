/*
 * Paints a mountain landscape from back to front in a fixed space of 816 by 624, which landscape()
 * scales to the size asked for. Sky, stars and orb come first, then four ridges with a castle
 * among them, and a row of firs last. The two public functions differ only in the colours and in
 * the place of the orb, which is given in that fixed space.
 */
#include "scenery.h"

#include <QRandomGenerator>

#include <cmath>

namespace art {
using namespace palette;
namespace {

constexpr QRectF land(0, 0, 816, 624);

QPainterPath ridge(qreal level, qreal height, qreal phase)
{
    QPainterPath path(land.bottomLeft());
    for (int x = 0; x <= land.width(); x += 4) {
        qreal rise = 0;
        for (const qreal pitch : {1.0, 2.3, 5.1, 11.7})
            rise += (0.6 - std::abs(std::sin(x * pitch / 170 + phase * pitch))) / pitch;
        path.lineTo(x, level - height * rise);
    }
    path.lineTo(land.bottomRight());
    return path;
}

void drawCastle(QPainter &painter, QColor stone)
{
    painter.fillPath(shape("M40 624 Q110 520 140 462 L140 436 L250 436 L250 462 Q290 540 380 624 Z"), stone);
    const QPainterPath tower = shape("M-9 110 L-9 0 L-13 0 L0 -38 L13 0 L9 0 L9 110 Z");
    // Each point is where a tower's roof meets its wall. The wall reaches 110 further down, to y
    // 466 for the highest tower, and so ends inside the hill, whose top is at 436.
    for (const QPointF eaves : {QPointF(146, 416), {172, 388}, {196, 356}, {220, 396}, {244, 420}}) {
        painter.fillPath(tower.translated(eaves), stone);
        drawGlow(painter, eaves + QPointF(0, 14), 10, alpha(tp, 120));
        painter.fillRect(QRectF(eaves + QPointF(-1.5, 10), QSizeF(3, 7)), paleGold);
    }
}

QImage landscape(QSize size, QColor zenith, QColor sky, QColor horizon, QPointF orb)
{
    const QImage image = picture(size, [&](QPainter &painter) {
        // Fills the picture without distortion; what does not fit is cut evenly from both sides.
        const qreal scale = qMax(size.width() / land.width(), size.height() / land.height());
        // Read these from the last to the first: the land's centre moves to the origin, is scaled
        // there, and then goes to the middle of the picture.
        painter.translate(size.width() / 2.0, size.height() / 2.0);
        painter.scale(scale, scale);
        painter.translate(-land.center());
        painter.fillRect(land, vertical(land, {zenith, sky, horizon, horizon}));

        // The fixed seed gives the same stars and firs on every run.
        QRandomGenerator random(7);
        for (int i = 0; i < 260; ++i) {
            // Braces evaluate the two draws from left to right; parentheses would leave their
            // order open.
            const QPointF star{random.bounded(816.0), random.bounded(400.0)};
            drawSparkle(painter, star, i % 20 ? 1.8 : 4, alpha(ivory, random.bounded(40, 200)));
        }
        drawGlow(painter, orb, 260, alpha(horizon.lighter(170), 110));
        drawGlow(painter, orb, 70, alpha(paleGold, 150));
        painter.setBrush(mix(ivory, horizon, 0.15));
        painter.drawEllipse(orb, 28, 28);

        // Levels sink from 400 to 574 while heights shrink from 84 to 36. The castle has the third
        // ridge's colour and is painted just before it, so that this ridge overlaps the foot of
        // the hill.
        for (int layer = 0; layer < 4; ++layer) {
            const QColor rock = mix(mix(horizon, sky, 0.6), zenith, 0.1 + layer * 0.28);
            const qreal level = 400 + layer * 58;
            if (layer == 2)
                drawCastle(painter, rock);
            painter.fillPath(
                ridge(level, 84 - layer * 16, 1 + layer * 1.9),
                vertical({0, level - 40, 1, 190}, {rock, mix(rock, horizon, 0.45 - layer * 0.12)}));
        }
        const QPainterPath fir =
            shape("M0 -60 L9 -38 L4 -38 L14 -18 L7 -18 L19 6 L-19 6 L-7 -18 L-14 -18 L-4 -38 L-9 -38 Z");
        for (int x = 0; x < 830; x += 13) {
            // Firs are 0.3 to 0.7 in scale near the middle and about 1.08 to 1.48 at the left
            // edge, which keeps the view open. They draw on the generator after the stars, so
            // another number of stars changes them too.
            const qreal growth = 0.3 + std::abs(x - 408) / 520.0 + random.bounded(0.4);
            painter.fillPath(QTransform(growth, 0, 0, growth, x, 622).map(fir), zenith.darker(130));
        }
    });
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage nightscape(QSize size)
{
    return landscape(size, night, QColor(18, 36, 76), QColor(38, 92, 120), {585, 150});
}

QImage dawnscape(QSize size)
{
    return landscape(size, QColor(22, 30, 74), QColor(104, 92, 160), QColor(255, 182, 130), {560, 320});
}

} // namespace art
