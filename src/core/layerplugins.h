#pragma once

#include "core/workingset.h"

// Each of these turns the live records of one layer table into its plug-in file.

namespace kiv {

void writeBackgroundPlugin(WorkingSet &workingSet);
void writeParticlePlugin(WorkingSet &workingSet);
void writeCirclePlugin(WorkingSet &workingSet);

} // namespace kiv
