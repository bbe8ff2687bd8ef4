#pragma once

#include "editors/frame/recordmode.h"

namespace kiv::skill {

RecordModes recordModes();
/// Back to front.
std::vector<ElementDef> elements();

} // namespace kiv::skill
