#pragma once

#include "core/workingset.h"

namespace kiv::skill {

/// Writes KIV_SceneSkill.js from the design, and keeps the generated block in `技能代码中`.
void writePlugins(WorkingSet &workingSet);

} // namespace kiv::skill
