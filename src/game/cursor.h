#pragma once

#include "stage.h"

// What the game-wide plug-ins add to every window.

namespace game {

/// The lines and corners around the chosen entry.
void drawOptionFrame(Stage &stage, const QRect &chosen);
/// That frame, and the pointer before it.
void drawCursor(Stage &stage, const QRect &chosen);

/// Along the right edge of a list, if it `overflows` or the plug-in always shows it.
void drawScrollBar(Stage &stage, const QRect &window, bool overflows);

} // namespace game
