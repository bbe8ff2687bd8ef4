#pragma once

#include "core/workingset.h"

// What the save buttons of the game-wide settings do. All of them read the settings record.

namespace kiv {

/// Hands the resolution to the game and to the current project's row of the project list. A side shorter than
/// one pixel is a Failure.
void saveResolution(WorkingSet &workingSet);

void writeCursorPlugin(WorkingSet &workingSet);
void writeBorderPlugin(WorkingSet &workingSet);
void writeScrollbarPlugin(WorkingSet &workingSet);

} // namespace kiv
