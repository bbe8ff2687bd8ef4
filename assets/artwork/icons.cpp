/*
 * Paints the small symbols that the screens put on panels, plates and tiles. glyph gives the bare
 * outline in a square of 100, drawIcon fits it into an area and adds shadow and shading, and
 * iconTile sets the result on an enamel ground. As glyphs carry no colour or size of their own, a
 * new one needs just an entry in Icon and a case in glyph.
 */
#include "icons.h"

namespace art {
namespace {

// Eight teeth stand 45 degrees apart. Each starts at 28 from the centre, inside the wheel's radius
// of 33, so no gap opens at its foot. They are united with the wheel because a merely added
// outline would count the overlap as a hole.
QPainterPath gear()
{
    QPainterPath wheel = shape("O50 50 33");
    for (int tooth = 0; tooth < 8; ++tooth)
        wheel |=
            QTransform().translate(50, 50).rotate(45 * tooth).map(shape("M-11 -28 L-7 -46 L7 -46 L11 -28 Z"));
    return wheel - shape("O50 50 15");
}

/// Glyphs fill a square of 100; an outline inside another is a hole.
QPainterPath glyph(Icon icon)
{
    // An icon without a case ends at the empty path below the switch and paints nothing.
    switch (icon) {
    case Icon::Potion:
        // The third outline empties the flask down to about y 64, so that what remains below looks
        // like liquid. The two circles are bubbles cut out of it.
        return shape(
            "M39 4 L61 4 L59 15 L41 15 Z M35 19 L65 19 L65 26 L60 27 L60 38 C94 52 88 96 50 96 C12 96 6 52 40 38 L40 27 L35 26 Z M27 62 Q31 49 46 44 L46 30 L54 30 L54 44 Q69 49 73 62 Q62 67 50 62 Q38 57 27 62 Z O42 78 5 O59 75 3");
    case Icon::Sword:
        return shape(
            "M95 5 L90 27 L48 66 L34 52 L73 10 Z M83 17 L43 54 L46 57 Z M18 46 L26 43 Q36 64 57 74 L54 82 Q42 79 35 73 L22 85 Q22 96 11 96 Q4 96 4 89 Q4 78 15 78 L27 65 Q21 58 18 46 Z");
    case Icon::Shield:
        return shape(
            "M50 4 Q68 17 88 17 C90 58 78 82 50 97 C22 82 10 58 12 17 Q32 17 50 4 Z M50 22 L57 41 L74 47 L57 54 L50 80 L43 54 L26 47 L43 41 Z");
    case Icon::Key:
        return shape(
            "M46 44 C32 10 72 -6 88 12 C106 32 88 66 56 54 L41 69 L51 79 L43 87 L33 77 L28 82 L36 90 L29 97 L20 90 L13 94 L6 85 Z O69 30 11");
    case Icon::Book:
        return shape(
            "M47 24 Q30 11 5 16 L5 78 Q30 74 47 87 Z M53 24 Q70 11 95 16 L95 78 Q70 74 53 87 Z M14 31 Q28 30 39 37 L39 42 Q28 35 14 36 Z M14 49 Q28 48 39 55 L39 60 Q28 53 14 54 Z M74 30 L78 43 L88 47 L78 51 L74 64 L70 51 L60 47 L70 43 Z");
    case Icon::Gear:
        return gear();
    case Icon::Star:
        return shape("M50 4 L63 35 L97 38 L71 60 L79 94 L50 76 L21 94 L29 60 L3 38 L37 35 Z");
    case Icon::Note:
        return shape(
            "M33 17 L88 5 L88 70 C88 90 55 92 55 75 C55 64 70 59 80 63 L80 28 L41 37 L41 80 C41 100 8 101 8 85 C8 74 23 69 33 73 Z");
    case Icon::Flag:
        return shape(
            "O19 9 7 M15 18 L23 18 L23 97 L15 97 Z M27 20 C48 8 62 30 94 18 L79 41 L94 60 C62 72 48 50 27 62 Z");
    case Icon::Door:
        return shape(
            "M14 95 L14 40 C14 -7 86 -7 86 40 L86 95 L77 95 L77 41 C77 5 23 5 23 41 L23 95 Z M28 42 Q29 24 44 20 L60 29 L60 84 L28 95 Z O52 59 4");
    case Icon::Quill:
        return shape(
            "M93 4 C90 24 84 36 77 45 L62 48 L71 53 C58 68 44 73 31 73 L17 96 L9 97 C26 64 46 42 68 24 C48 34 36 48 26 61 C24 30 56 8 93 4 Z M30 90 L82 90 L82 96 L27 96 Z");
    case Icon::Heart:
        return shape("M50 28 C62 0 98 10 95 40 C93 62 66 78 50 92 C34 78 7 62 5 40 C2 10 38 0 50 28 Z");
    case Icon::Coin:
        // Outlines nest four deep here, and filled and empty take turns: a rim from 45 to 37, a
        // gap to 32, a disc inside that, and a diamond cut from the disc.
        return shape("O50 50 45 O50 50 37 O50 50 32 M50 31 L66 50 L50 69 L34 50 Z");
    case Icon::Ring:
        return shape("O50 66 31 O50 66 21 M38 4 L62 4 L71 16 L50 34 L29 16 Z");
    case Icon::Helmet:
        return shape(
            "M50 4 L57 14 C82 18 88 38 86 60 L84 82 L60 96 L60 64 L75 56 L75 46 L56 50 L50 66 L44 50 L25 46 L25 56 L40 64 L40 96 L16 82 L14 60 C12 38 18 18 43 14 Z");
    case Icon::Armour:
        return shape(
            "M34 9 Q50 27 66 9 L88 18 L97 42 L77 47 L72 72 L28 72 L23 47 L3 42 L12 18 Z M28 77 L72 77 L78 91 Q50 99 22 91 Z M50 33 L60 47 L50 62 L40 47 Z");
    case Icon::Boot:
        return shape(
            "M17 6 L63 6 L61 22 L19 22 Z M22 27 L58 27 L56 58 Q66 70 84 73 Q94 78 92 92 L46 92 L38 87 L38 92 L17 92 Q15 74 23 62 Z");
    case Icon::Flame:
        return shape(
            "M48 3 C72 20 66 36 68 44 Q76 38 77 28 C98 62 84 96 50 97 C14 96 6 62 27 36 Q28 48 35 51 C31 32 50 24 48 3 Z M51 55 C32 72 36 89 50 89 C66 89 68 72 51 55 Z");
    case Icon::Bolt:
        return shape("M46 3 L78 3 L58 38 L84 38 L30 98 L43 56 L18 56 Z");
    case Icon::Drop:
        return shape(
            "M50 3 C60 26 82 44 82 65 C82 107 18 107 18 65 C18 44 40 26 50 3 Z M28 64 Q28 84 48 87 Q35 79 28 64 Z");
    case Icon::Moon:
        // Subtracted and not just added as a second outline: the smaller circle sticks out beyond
        // the larger, and that part would otherwise be filled.
        return shape("O50 50 44") - shape("O69 38 37");
    case Icon::Gem:
        // The four facets lie side by side with gaps of 5 between them, so none cuts a hole in
        // another.
        return shape(
            "M25 14 L75 14 L96 38 L4 38 Z M5 43 L29 43 L45 90 Z M34 43 L66 43 L50 93 Z M71 43 L95 43 L55 90 Z");
    case Icon::Crown:
        return shape(
            "M4 26 L30 48 L50 12 L70 48 L96 26 L85 73 L15 73 Z M15 78 L85 78 L85 89 L15 89 Z O50 56 6");
    case Icon::Hourglass:
        return shape(
            "M18 4 L82 4 L82 13 L18 13 Z M18 87 L82 87 L82 96 L18 96 Z M25 16 L75 16 Q75 38 56 50 Q75 62 75 84 L25 84 Q25 62 44 50 Q25 38 25 16 Z M32 21 L68 21 L65 31 L35 31 Z M50 55 Q64 63 67 76 L50 67 L33 76 Q36 63 50 55 Z");
    case Icon::Pin:
        return shape("M50 97 C36 74 18 58 18 37 C18 -7 82 -7 82 37 C82 58 64 74 50 97 Z O50 36 13");
    case Icon::Bag:
        return shape(
            "M28 6 Q40 12 50 6 Q60 12 72 6 L61 26 L39 26 Z M38 31 L62 31 C96 56 100 95 50 95 C0 95 4 56 38 31 Z M50 50 L62 66 L50 82 L38 66 Z");
    case Icon::Person:
        return shape("O50 27 22 M9 94 C9 66 24 58 36 54 L50 72 L64 54 C76 58 91 66 91 94 Z");
    case Icon::Scroll:
        return shape(
            "M28 8 L84 8 Q97 10 95 28 L80 28 L80 80 Q80 93 66 93 L16 93 Q4 90 5 73 L20 73 L20 18 Q20 8 28 8 Z M31 27 L69 27 L69 33 L31 33 Z M31 44 L69 44 L69 50 L31 50 Z M31 61 L57 61 L57 67 L31 67 Z");
    }
    return {};
}

} // namespace

// The smaller side of the area sets the scale, so the glyph keeps its proportions and is centred
// along the longer side. An area of 22 by 20 at (28, 0) gives a scale of 0.2 and an origin of (29,
// 0).
void drawIcon(QPainter &painter, const QRectF &area, Icon icon, QColor colour)
{
    const qreal scale = qMin(area.width(), area.height()) / 100;
    const QPointF origin = area.center() - QPointF(50, 50) * scale;
    const QPainterPath path = QTransform(scale, 0, 0, scale, origin.x(), origin.y()).map(glyph(icon));
    // The soft dark edge goes under the glyph, which hides its inner half. Its alpha is two thirds
    // of the colour's, 170 for an opaque one, so a faint icon gets a faint edge.
    painter.strokePath(path.translated(0, 0.6), roundPen(alpha(palette::night, colour.alpha() * 2 / 3), 1.8));
    // The gradient spans the area and not the glyph, so icons of different heights in equal areas
    // are lit alike. White takes on the colour's alpha to keep a translucent icon translucent at
    // the top.
    painter.fillPath(path, vertical(area, {mix(colour, alpha(Qt::white, colour.alpha()), 0.7), colour,
                                           colour.darker(125)}));
}

QImage iconTile(int side, Icon icon, QColor enamel)
{
    // The inset of 1.5 leaves room for the outer half of the 1.2 wide rim, so it is not cut off.
    // The corner radius and the margin grow with the tile: a side of 32 gives an area of 29, a
    // margin of 4.16 and 20.68 for the glyph. A side of 4 or less leaves the glyph no room.
    return picture({side, side}, [&](QPainter &painter) {
        const QRectF area(1.5, 1.5, side - 3, side - 3);
        painter.setPen(QPen(gilding(area), 1.2));
        painter.setBrush(vertical(area, {enamel, mix(enamel, palette::night, 0.7)}));
        painter.drawRoundedRect(area, side / 6.0, side / 6.0);
        const qreal margin = side * 0.13;
        drawIcon(painter, area.adjusted(margin, margin, -margin, -margin), icon, palette::paleGold);
    });
}

} // namespace art
