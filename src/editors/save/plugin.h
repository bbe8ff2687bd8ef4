#pragma once

#include "core/workingset.h"

namespace kiv::save {

/// Writes the design into KIV_SceneFile.js.
void writePlugins(WorkingSet &workingSet);

} // namespace kiv::save
