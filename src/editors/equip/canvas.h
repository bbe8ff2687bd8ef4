#pragma once

#include "editors/frame/recordmode.h"

namespace kiv::equip {

RecordModes recordModes();
/// Back to front.
std::vector<ElementDef> elements();

} // namespace kiv::equip
