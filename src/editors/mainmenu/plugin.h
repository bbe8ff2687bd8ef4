#pragma once

#include "core/workingset.h"

namespace kiv::mainmenu {

/// Writes the design into KIV_SceneMenu.js, and the resolution into ZUR_CoreEngine.js.
void writePlugins(WorkingSet &workingSet);

} // namespace kiv::mainmenu
