#pragma once

#include "paint.h"

namespace art {

enum class Hair { Spiky, Long, Bob, Ponytail, Twintails };
enum class Fringe { Tousled, Parted, Straight };
enum class Outfit { Armour, Robe, Cloak };
enum class Trait { Headband, Circlet, WitchHat, ElfEars, CatEars, Glasses, Flower, Horns, Beret };

struct Figure {
    Hair hair;
    Fringe fringe;
    Outfit outfit;
    Trait trait;
    QColor hairColour, eyeColour, clothColour, skinColour;
    bool stern = false; ///< Narrow eyes, level brows and no blush.
};

/// Paints into 200x300, with the middle of the head at (100, 88).
void drawFigure(QPainter &painter, const Figure &figure);

} // namespace art
