#pragma once

#include "paint.h"

namespace art {

/// Characters are numbered from 1, like the picture slots; a higher number starts over.
inline constexpr int castSize = 12;

/// The colour that goes with a character, for backdrops and trims.
QColor castColour(int who);

/// Head and chest on a clear ground, fading out at the bottom. The figure is as high as the picture and
/// centred; a picture narrower than 2:3 crops its sides.
QImage bust(int who, QSize size);

/// The bust standing in a gold-rimmed arch of its own colour.
QImage bustCard(int who, QSize size);

enum class FaceShape { Round, Square };
/// The head on a backdrop of its own colour, in a gold rim.
QImage face(int who, QSize size, FaceShape outline = FaceShape::Round);

} // namespace art
