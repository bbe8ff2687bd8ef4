#pragma once

#include "editors/frame/recordmode.h"

namespace kiv::save {

RecordModes recordModes();
/// Back to front.
std::vector<ElementDef> elements();

} // namespace kiv::save
