#pragma once

#include "paint.h"

namespace art {

// clang-format off
enum class Icon {
    Potion, Sword, Shield, Key, Book, Gear, Star, Note, Flag, Door, Quill, Heart, Coin, Ring,
    Helmet, Armour, Boot, Flame, Bolt, Drop, Moon, Gem, Crown, Hourglass, Pin, Bag, Person, Scroll,
};
// clang-format on
inline constexpr int iconCount = int(Icon::Scroll) + 1;

/// An embossed glyph in one colour, centred in `area` and as large as fits.
void drawIcon(QPainter &painter, const QRectF &area, Icon icon, QColor colour = palette::gold);

/// The glyph on a square enamel tile, as an item or a state shows it.
QImage iconTile(int side, Icon icon, QColor enamel = palette::teal);

} // namespace art
