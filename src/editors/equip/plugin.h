#pragma once

#include "core/workingset.h"

namespace kiv::equip {

/// Rewrites KIV_SceneEquip.js from the design and the faces that have a file.
void writePlugins(WorkingSet &workingSet);

} // namespace kiv::equip
