/*
 * Holds the looks of the characters and turns a character's number into pictures. Every lookup
 * goes through member, so a number means the same person in each picture and for castColour. bust
 * paints the figure straight onto a clear picture, while bustCard and face only work out an
 * outline and a part of the figure to view, then leave backdrop, figure and rim to framed.
 */
#include "cast.h"

#include "figure.h"

namespace art {
using namespace palette;
namespace {

// The number must be 1 or more. 1 gives index 0 and 13 gives 12 % 12 = 0 again, but 0 would give
// -1, since % keeps the sign. The colours are written without an alpha byte because QColor takes a
// plain QRgb as opaque. Rows that leave out the last value are not stern.
const Figure &member(int who)
{
    using enum Hair;
    using enum Fringe;
    using enum Outfit;
    using enum Trait;
    constexpr QRgb fair = 0xf0dcc8, warm = 0xeccaa8, tan = 0xc8946c;
    static const Figure cast[castSize] = {
        {Spiky, Tousled, Armour, Headband, 0xa8603a, 0x3c9ce0, 0xb43440, warm, true},
        {Long, Parted, Robe, Circlet, 0xecd08c, 0x2cb0b4, 0x3868b8, fair},
        {Bob, Straight, Cloak, WitchHat, 0xcfc4ec, 0xd0508c, 0x603c9c, fair},
        {Ponytail, Tousled, Cloak, ElfEars, 0xe0803c, 0x48b060, 0x2c7c58, fair},
        {Spiky, Parted, Robe, Glasses, 0x3c4c84, 0xd8a038, 0x287884, fair, true},
        {Twintails, Straight, Robe, Flower, 0xf098b4, 0x8c60dc, 0xb84878, fair},
        {Bob, Tousled, Cloak, CatEars, 0xe4e0dc, 0xe8a428, 0xb86c28, tan},
        {Long, Tousled, Armour, Horns, 0x443c5c, 0xe04848, 0x74284c, warm, true},
        {Bob, Parted, Cloak, Beret, 0x946444, 0x50a888, 0x3478a4, warm},
        {Ponytail, Parted, Armour, Circlet, 0xc83c48, 0xe0b040, 0x384c8c, tan, true},
        {Long, Straight, Robe, ElfEars, 0x88d4dc, 0x4070dc, 0x248c8c, fair},
        {Spiky, Tousled, Cloak, CatEars, 0xd8b050, 0x58b858, 0x606c34, warm},
    };
    return cast[(who - 1) % castSize];
}

/// The figure on its backdrop inside a gold rim. The view is given in figure coordinates.
QImage framed(int who, QSize size, const QPainterPath &outline, qreal viewTop, qreal viewHeight)
{
    // The backdrop is filled in picture coordinates, so it must come before the transforms. These
    // act on a point from the last to the first: the view's origin is taken off, the rest scaled,
    // then moved to the middle column. In a 120 pixel face (view from 24, 140 high) the head's
    // middle (100, 88) lands at x 60, y 64 * 120 / 140, about 55.
    const QRectF area({}, size);
    const qreal scale = size.height() / viewHeight;
    const QImage content = picture(size, [&](QPainter &painter) {
        const QColor colour = castColour(who);
        painter.fillRect(area, vertical(area, {mix(colour, navy, 0.55), mix(colour, night, 0.6), night}));
        painter.translate(area.center().x(), 0);
        painter.scale(scale, scale);
        painter.translate(-100, -viewTop);
        drawGlow(painter, {100, 90}, 120, alpha(colour.lighter(170), 220));
        painter.strokePath(shape("O100 84 68 O100 84 72"), QPen(alpha(paleGold, 70), 0.8));
        for (const QPointF glint : {QPointF(60, 4), QPointF(100, -16), QPointF(140, 4)})
            drawSparkle(painter, glint, glint.y() < 0 ? 8 : 4, alpha(paleGold, 200));
        drawFigure(painter, member(who));
    });
    // The content serves as a texture of the picture's own size, so it stays in place and is cut
    // to the outline. The gold stroke leaves 0.9 of the dark one showing on either side.
    return picture(size, [&](QPainter &painter) {
        painter.fillPath(outline, content);
        painter.strokePath(outline, QPen(alpha(night, 170), 3.6));
        painter.strokePath(outline, QPen(gilding(area), 1.8));
    });
}

} // namespace

QColor castColour(int who)
{
    return member(who).clothColour;
}

QImage bust(int who, QSize size)
{
    // DestinationOut takes away what is already there by the alpha of the new paint, so the fade
    // has to follow the figure: nothing goes at y 260, everything by 300.
    return picture(size, [&](QPainter &painter) {
        painter.translate(size.width() / 2.0, 0);
        painter.scale(size.height() / 300.0, size.height() / 300.0);
        painter.translate(-100, 0);
        drawFigure(painter, member(who));
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillRect(QRectF(0, 260, 200, 44), vertical({0, 260, 200, 40}, {Qt::transparent, Qt::black}));
    });
}

QImage bustCard(int who, QSize size)
{
    // The inset of 2 leaves room for the outer half of the 3.6 wide rim, 1.8. The view spans -46
    // to 284, which takes in the glints above the head and leaves out the figure's foot.
    const qreal left = 2, right = size.width() - 2, middle = size.width() / 2.0, spring = size.width() * 0.45;
    QPainterPath arch({left, size.height() - 2.0});
    arch.lineTo(left, spring);
    arch.cubicTo(left, spring * 0.35, middle * 0.65, spring * 0.3, middle, 2);
    arch.cubicTo(middle * 1.35, spring * 0.3, right, spring * 0.35, right, spring);
    arch.lineTo(right, size.height() - 2);
    arch.closeSubpath();
    return framed(who, size, arch, -46, 330);
}

QImage face(int who, QSize size, FaceShape outline)
{
    const QRectF area = QRectF({}, size).adjusted(2, 2, -2, -2);
    QPainterPath rim;
    if (outline == FaceShape::Round)
        rim.addEllipse(area);
    else
        rim.addRoundedRect(area, 6, 6);
    return framed(who, size, rim, 24, 140);
}

} // namespace art
