#pragma once

#include "core/workingset.h"

namespace kiv {

/// Makes `testMap` (`data\主菜单.json`) the game's first map and, outside a hidden run, starts the game.
void testRun(const WorkingSet &workingSet, const QString &testMap);

} // namespace kiv
