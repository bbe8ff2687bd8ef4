#pragma once

#include "core/workingset.h"

namespace kiv::item {

/// Writes the item screen's plug-in and that of the item categories.
void writePlugins(WorkingSet &workingSet);

} // namespace kiv::item
