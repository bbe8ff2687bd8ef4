#pragma once

#include "core/workingset.h"

namespace kiv::status {

/// Writes the design into KIV_SceneStatus.js.
void writePlugins(WorkingSet &workingSet);

} // namespace kiv::status
