#pragma once

#include "core/workingset.h"

namespace kiv {

/// Starts the game on the first map that it has, unless this is a hidden run.
void startGame(const WorkingSet &workingSet);

/// Makes `testMap` (`data\主菜单.json`) the game's first map and starts the game.
void testRun(const WorkingSet &workingSet, const QString &testMap);

} // namespace kiv
