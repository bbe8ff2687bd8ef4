/*
 * Paints a character from vector shapes, in a space 200 wide and 300 high whose axis of symmetry
 * is x = 100. drawFigure stacks the parts from back to front, and each later part hides the roots
 * and edges of earlier ones, so the order is part of the drawing. Most parts go through ink, which
 * gives them the same shading and outline, and pair supplies the right half of what is
 * symmetrical. A Figure's enums choose the shapes and its colours tint them; nothing is kept
 * between calls.
 */
#include "figure.h"

#include "panels.h"

namespace art {
using namespace palette;
namespace {

// Darkens towards a deep purple instead of black, which keeps shadows and outlines coloured. A
// larger share gives a darker result.
QColor shade(QColor colour, qreal share)
{
    return mix(colour, QColor(40, 16, 52), share);
}

// Maps x to 200 - x and leaves y alone: 66 becomes 134, and 100 stays where it is. A shape that
// ends at x = 100 therefore meets its twin there.
QPainterPath mirrored(const QPainterPath &path)
{
    return QTransform(-1, 0, 0, 1, 200, 0).map(path);
}

/// A left-hand shape together with its right-hand twin.
QPainterPath pair(const QString &left)
{
    // Both halves are one path, so ink gives them a single gradient. Give coordinates for the left
    // half only.
    QPainterPath path = shape(left);
    path.addPath(mirrored(path));
    return path;
}

/// Fills a shape, darker towards its bottom, and inks its outline.
void ink(QPainter &painter, const QPainterPath &path, QColor colour, qreal depth = 0.3)
{
    // The gradient spans the path's own bounds, so a small piece gets the same full range from
    // light to dark as a large one. The outline comes second because half of its width lies inside
    // the fill.
    painter.fillPath(path, vertical(path.boundingRect(), {colour.lighter(106), shade(colour, depth)}));
    painter.strokePath(path, roundPen(shade(colour, 0.65), 1));
}

// The hair behind the body and head. It is a little darker than the fringe, which uses the plain
// hair colour, so the two read as far and near.
void drawBackHair(QPainter &painter, const Figure &figure)
{
    const QColor colour = shade(figure.hairColour, 0.18);
    const QPen strand = roundPen(shade(colour, 0.42), 0.9);
    switch (figure.hair) {
    case Hair::Spiky:
        // This style carries its whole outline here, as drawFringe gives it no side locks.
        ink(painter,
            shape(
                "M78 140 L68 128 L60 132 L59 114 L46 114 L53 96 L40 88 L52 74 L42 58 L59 54 L57 36 L76 39 L84 22 L99 33 L118 21 L123 38 L144 36 L141 53 L159 60 L148 74 L160 90 L147 96 L153 115 L141 114 L139 132 L132 128 L122 140 Z"),
            colour);
        break;
    case Hair::Long:
        ink(painter,
            shape(
                "M56 70 C46 120 48 150 32 196 Q22 230 38 256 L162 256 Q178 230 168 196 C152 150 154 120 144 70 Z"),
            colour);
        painter.strokePath(pair("M58 110 Q56 150 44 186 M68 130 Q68 150 62 170"), strand);
        break;
    case Hair::Twintails:
        ink(painter,
            pair(
                "M66 50 C30 30 24 84 28 124 C30 156 14 180 28 218 Q28 198 36 190 Q36 204 44 212 C42 180 60 156 56 110 Z"),
            colour);
        painter.strokePath(pair("M48 58 C32 90 46 140 34 178"), strand);
        // Two triangles on each side that touch at (62, 54) make a bow. It lies over the root of
        // the tail and takes the cloth colour.
        ink(painter, pair("M62 54 L44 40 L44 62 Z M62 54 L60 32 L74 42 Z"), figure.clothColour.lighter(130));
        break;
    case Hair::Ponytail:
        // A tail on one side only, so it uses shape and not pair. The gold band comes after it and
        // sits on the root.
        ink(painter,
            shape(
                "M112 42 C130 8 172 28 168 84 C166 124 180 150 164 192 Q164 172 158 164 Q156 182 146 190 C152 150 134 130 136 80 Z"),
            colour);
        painter.strokePath(shape("M138 36 C166 56 146 110 160 152"), strand);
        ink(painter, shape("O128 42 8"), gold);
        break;
    case Hair::Bob:
        ink(painter,
            shape(
                "M56 70 C44 104 46 136 66 150 L68 143 Q78 153 100 150 Q122 153 132 143 L134 150 C154 136 156 104 144 70 Z"),
            colour);
        break;
    }
}

// Lays down a plain garment and the neck for every figure, then the outfit over them. Shapes that
// run off the foot end at y 302, beyond the 300 of the space, so that their bottom outline is not
// seen.
void drawBody(QPainter &painter, const Figure &figure)
{
    const QColor cloth = figure.clothColour;
    const QColor steel(196, 210, 230);
    ink(painter,
        shape(
            "M88 152 C76 162 56 162 46 174 C34 190 32 250 26 302 L174 302 C168 250 166 190 154 174 C144 162 124 162 112 152 Z"),
        cloth, 0.5);
    painter.strokePath(pair("M60 208 Q66 250 60 300"), roundPen(shade(cloth, 0.65), 1.4));
    ink(painter, shape("M89 126 Q90 148 86 156 L100 180 L114 156 Q110 148 111 126 Z"), figure.skinColour,
        0.08);
    // The shadow of the chin. It reaches down to about y 148 while the jaw that drawHead paints
    // later ends at 141, so a strip of some 7 units stays visible on the neck.
    painter.fillPath(shape("M89 130 L111 130 L111 142 Q100 154 89 144 Z"),
                     mix(figure.skinColour, QColor(150, 70, 80), 0.3));

    switch (figure.outfit) {
    case Outfit::Armour:
        ink(painter, shape("M70 174 L100 184 L130 174 Q146 212 130 250 L100 264 L70 250 Q54 212 70 174 Z"),
            steel, 0.55);
        // Darkens only the half to the right of x = 100, which gives the breastplate a ridge down
        // the middle.
        painter.fillPath(shape("M100 184 L130 174 Q146 212 130 250 L100 264 Z"), alpha(navy, 45));
        ink(painter, pair("M30 200 L58 196 L56 218 Q40 216 27 226 Z"), steel, 0.55);
        ink(painter, pair("M70 164 C44 156 26 176 25 208 Q44 194 62 200 Q72 184 70 164 Z"), steel, 0.45);
        // The first stroke retraces the lower edge of the shoulder plates, nearly point for point;
        // change the two together.
        painter.strokePath(pair("M26 207 Q44 194 62 200 M72 244 L100 257 M76 190 Q82 206 92 208"),
                           roundPen(gold, 2.2));
        ink(painter, shape("M84 148 Q100 160 116 148 L128 166 Q116 184 100 188 Q84 184 72 166 Z"),
            cloth.lighter(120));
        painter.strokePath(shape("M82 160 Q98 176 120 160 M86 174 Q100 182 114 174"),
                           roundPen(shade(cloth, 0.4), 1));
        break;
    case Outfit::Robe:
        ink(painter, shape("M86 166 Q100 180 114 166 L122 302 L78 302 Z"), ivory);
        ink(painter, pair("M86 150 L72 160 Q74 196 84 218 L74 302 L88 302 L98 214 Q86 184 86 150 Z"), gold);
        ink(painter, pair("M76 158 Q52 162 44 174 Q36 188 34 210 Q60 216 80 198 Q74 180 76 158 Z"),
            cloth.lighter(128));
        painter.strokePath(pair("M35 206 Q60 212 78 195"), roundPen(gold, 2));
        ink(painter, shape("M63 254 Q100 264 137 254 L138 270 Q100 280 62 270 Z"), shade(cloth, 0.3));
        break;
    case Outfit::Cloak:
        ink(painter, shape("M86 168 L100 176 L114 168 L134 302 L66 302 Z"), QColor(226, 210, 182), 0.45);
        // The strap runs across the body, so it has no twin. It comes before the two halves of the
        // cloak, which then cover its upper end at (116, 214).
        ink(painter, shape("M116 214 L122 226 L72 278 L72 262 Z"), QColor(120, 76, 48));
        ink(painter, pair("M96 196 Q74 236 68 302 L22 302 C28 240 30 190 46 172 L80 160 Z"), cloth, 0.55);
        painter.strokePath(pair("M94 200 Q73 238 67 300"), roundPen(gold, 2.2));
        painter.strokePath(pair("M64 198 Q48 240 46 290"), roundPen(shade(cloth, 0.55), 1.2));
        ink(painter, pair("M84 144 Q62 148 52 168 Q70 194 100 202 Q84 174 84 144 Z"), cloth.lighter(130));
        break;
    }
    // The clasp is shared by all outfits and goes over whichever was drawn. The stone of radius 5
    // on a disc of 8 leaves a gold rim of 3.
    ink(painter, shape("O100 206 8"), gold);
    ink(painter, shape("O100 206 5"), figure.eyeColour);
    drawSparkle(painter, {98, 204}, 4, Qt::white);
}

void drawEyes(QPainter &painter, const Figure &figure)
{
    const QColor lash(46, 26, 44);
    painter.save();
    painter.translate(0, 104);
    painter.scale(1, figure.stern ? 0.7 : 1);
    painter.translate(0, -104);
    const QPainterPath whites = pair("M72 103 Q75 94 84 94 Q91 95 93 102 L92 110 Q83 114 75 110 Z");
    painter.fillPath(whites, Qt::white);
    // A loop and not pair, because the highlights must fall on the same side in both eyes;
    // mirrored, they would point in opposite directions. The pen is set anew in each round, since
    // the pupil and highlights switch it off.
    for (const qreal x : {84, 116}) {
        painter.setBrush(vertical({0, 95, 1, 18}, {shade(figure.eyeColour, 0.75), figure.eyeColour,
                                                   mix(figure.eyeColour, Qt::white, 0.5)}));
        painter.setPen(QPen(shade(figure.eyeColour, 0.6), 0.7));
        painter.drawEllipse(QPointF(x, 103.4), 6.4, 8.8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade(figure.eyeColour, 0.85));
        painter.drawEllipse(QPointF(x, 103), 2.8, 4.4);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(x - 2.6, 99.6), 2.2, 2.4);
        painter.drawEllipse(QPointF(x + 2.8, 107.5), 1.1, 1.1);
    }
    // The irises are not clipped to the whites and reach up to y 94.6, so the lashes have to come
    // after them to cover their tops.
    painter.fillPath(pair("M68 100 L71 99 Q76 91 85 92 Q92 93 94.5 101 Q90 95.5 84 95.8 Q76 96 73 106 Z"),
                     lash);
    painter.restore();
    // Stern brows drop towards the nose, from y 88 to 92; the others arch and end level with or
    // above their start.
    painter.strokePath(pair(figure.stern ? "M72 88 Q82 87 93 92" : "M74 87 Q82 83 91 86"),
                       roundPen(shade(figure.hairColour, 0.55), 1.6));
}

// Ears come first, so that the face covers their roots, and the eyes, nose and mouth go on top.
// Pointed ears depend on the trait, which drawTrait handles again once the hair is there.
void drawHead(QPainter &painter, const Figure &figure)
{
    const QColor warm = mix(figure.skinColour, QColor(160, 66, 70), 0.6);
    ink(painter,
        pair(figure.trait == Trait::ElfEars ? "M66 96 Q50 92 34 80 Q44 110 68 116 Z"
                                            : "M66 96 C54 92 56 114 69 116 Z"),
        figure.skinColour, 0.1);
    ink(painter,
        shape(
            "M63 78 C62 104 67 120 81 131 Q94 141 100 141 Q106 141 119 131 C133 120 138 104 137 78 C137 40 63 40 63 78 Z"),
        figure.skinColour, 0.02);
    // A stern face keeps a trace of the blush, alpha 30 against 120.
    for (const qreal x : {77, 123})
        drawGlow(painter, {x, 117}, 10, QColor(255, 110, 120, figure.stern ? 30 : 120));
    drawEyes(painter, figure);
    painter.strokePath(shape("M100.5 114 L99 117.5"), roundPen(warm, 1));
    // Sternness is tested before the fringe, so a stern figure with a parted fringe gets the level
    // mouth and not the smile. Everyone else who is not parted has an open mouth.
    if (figure.stern)
        painter.strokePath(shape("M94 127 Q101 129 107 125.5"), roundPen(shade(warm, 0.3), 1.2));
    else if (figure.fringe == Fringe::Parted)
        painter.strokePath(shape("M94 125 Q100 130 106 125"), roundPen(shade(warm, 0.2), 1.3));
    else
        ink(painter, shape("M94.5 124.5 Q100 126 105.5 124.5 Q104 131 100 131 Q96 131 94.5 124.5 Z"),
            QColor(228, 112, 118), 0);
}

// Paints the cap of hair over the forehead, with its shadow, side locks, strands and shine. The
// table is indexed by the value of Fringe, so its rows must follow that enum's order: tousled,
// parted, straight.
void drawFringe(QPainter &painter, const Figure &figure)
{
    // Each runs from the right temple to the left one.
    static const char *const edges[] = {
        "Q136 100 133 84 L128 95 Q122 84 120 70 Q118 84 110 93 Q108 82 105 72 Q104 90 97 101 Q90 86 90 70 Q84 80 82 92 Q77 84 77 74 Q70 84 68 96 L66 88 Q64 104 65 118",
        "Q137 102 132 92 Q116 82 108 58 Q108 80 100 94 Q96 80 98 62 Q90 84 70 94 L73 84 Q64 100 65 118",
        "Q136 100 133 80 L130 90 L119 88 L117 74 L115 88 Q106 90 98 89 L96 74 L93 89 L83 88 L81 76 L78 89 L70 90 L67 80 Q64 100 65 118",
    };
    const QColor colour = figure.hairColour;
    // The cap goes from (65, 118) over the head to (135, 118), and the chosen edge leads back. An
    // edge must therefore carry on from the right end and finish at (65, 118).
    const QPainterPath hair = shape(
        QString("M65 118 C44 90 48 33 100 33 C152 33 156 90 135 118 %1 Z").arg(edges[int(figure.fringe)]));
    // The hair moved down by 3 and cut to a circle on the face. Painted before the hair itself, it
    // shows only as a thin shadow below the fringe.
    painter.fillPath(hair.translated(0, 3) & shape("O100 88 37"), QColor(140, 60, 70, 60));
    // Locks hang in front of the ears and shoulders, to y 204 for long hair and 146 for the rest.
    // The cap follows and covers where they start.
    if (figure.hair != Hair::Spiky)
        ink(painter,
            pair(figure.hair == Hair::Long
                     ? "M58 84 C54 130 68 150 60 204 Q70 194 72 180 L75 192 C82 150 66 130 67 90 Z"
                     : "M58 84 Q54 124 74 146 Q64 118 67 90 Z"),
            colour);
    ink(painter, hair, colour, 0.22);
    painter.strokePath(pair("M92 38 Q72 50 66 76 M97 40 Q84 52 80 68"),
                       roundPen(alpha(shade(colour, 0.5), 110), 0.8));
    painter.fillPath(
        shape(
            "M66 62 Q100 40 134 62 L131 67 L126 61 L122 65 L116 57 L112 62 L104 55 L100 61 L95 55 L88 62 L84 57 L78 65 L74 61 L69 67 Z"),
        alpha(mix(colour, Qt::white, 0.65), 140));
}

// Runs after the hair, so that whatever is worn lies on top of it. Within a case the order matters
// as well: the tail of the headband and the feather of the beret go first, and the next pieces
// hide their ends.
void drawTrait(QPainter &painter, const Figure &figure)
{
    const QColor cloth = figure.clothColour;
    switch (figure.trait) {
    case Trait::Headband:
        ink(painter, shape("M55 76 Q38 90 36 120 L45 112 L48 122 Q48 96 58 80 Z"), cloth);
        ink(painter, shape("M55 70 Q100 54 145 70 L146 79 Q100 63 54 79 Z"), cloth.lighter(120));
        drawDiamond(painter, {100, 67}, 6);
        break;
    case Trait::Circlet:
        ink(painter,
            shape(
                "M56 62 Q76 62 86 56 L90 48 L94 53 L100 40 L106 53 L110 48 L114 56 Q124 62 144 62 L145 66 Q116 68 100 64 Q84 68 55 66 Z"),
            gold, 0.15);
        drawDiamond(painter, {100, 58}, 5, figure.eyeColour);
        break;
    case Trait::WitchHat:
        ink(painter, shape("M28 72 Q56 42 100 42 Q146 40 174 62 Q140 72 100 66 Q62 66 28 72 Z"), cloth);
        ink(painter,
            shape("M66 52 Q80 22 100 7 Q124 -2 150 22 Q130 16 122 22 Q128 36 134 50 Q100 60 66 52 Z"),
            cloth.lighter(115));
        // The band's lower edge repeats the bottom curve of the crown above, from (134, 50) to
        // (66, 52), and must change with it.
        ink(painter, shape("M70 43 Q100 50 130 41 L134 50 Q100 60 66 52 Z"), gold);
        drawSparkle(painter, {150, 28}, 8);
        break;
    case Trait::CatEars:
        ink(painter, pair("M58 62 Q50 38 56 16 Q76 24 88 40 Q70 46 58 62 Z"), figure.hairColour, 0.1);
        painter.fillPath(pair("M62 51 Q58 38 60 25 Q72 31 78 39 Z"), QColor(252, 204, 204));
        break;
    case Trait::Glasses:
        // The lens of radius 13 at x 83 surrounds the eye at 84. The bridge is drawn as far as x =
        // 100, where its mirrored half takes over.
        painter.strokePath(pair("O83 105 13 M96 103 Q98 101 100 101 M70 102 L63 99"), roundPen(bronze, 1.3));
        break;
    case Trait::Flower:
        // Each petal starts at the origin and points up; it is turned by 72 degrees more than the
        // last and only then moved to (132, 62). The gold centre comes last, over the point where
        // all five meet.
        for (int petal = 0; petal < 5; ++petal)
            ink(painter,
                QTransform()
                    .translate(132, 62)
                    .rotate(72 * petal)
                    .map(shape("M0 0 C-12 -10 -4 -17 0 -15 C4 -17 12 -10 0 0")),
                QColor(255, 236, 242), 0.1);
        ink(painter, shape("O132 62 3.5"), gold);
        break;
    case Trait::Horns:
        ink(painter, pair("M66 58 C46 48 44 28 56 10 C56 30 66 38 78 44 Q76 54 66 58 Z"), paleGold, 0.45);
        break;
    case Trait::Beret:
        ink(painter, shape("M126 48 Q134 16 164 10 Q158 40 126 48 Z"), ivory);
        ink(painter, shape("M54 66 C30 44 74 20 108 24 C142 26 156 44 142 58 Q96 46 54 66 Z"),
            cloth.lighter(115));
        ink(painter, shape("O128 46 5"), gold);
        break;
    case Trait::ElfEars:
        // The fringe and side locks have covered part of the ears from drawHead, so this second
        // pair brings the points out in front of the hair.
        ink(painter, pair("M62 98 Q48 92 34 80 Q42 104 63 112 Z"), figure.skinColour, 0.1);
        drawDiamond(painter, {56, 114}, 4);
        drawDiamond(painter, {144, 114}, 4);
        break;
    }
}

} // namespace

void drawFigure(QPainter &painter, const Figure &figure)
{
    // Back to front. The hair is split in two calls because the body and head belong between its
    // halves.
    drawBackHair(painter, figure);
    drawBody(painter, figure);
    drawHead(painter, figure);
    drawFringe(painter, figure);
    drawTrait(painter, figure);
}

} // namespace art
