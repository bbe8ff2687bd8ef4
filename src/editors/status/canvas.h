#pragma once

#include "editors/frame/recordmode.h"

namespace kiv::status {

RecordModes recordModes();
/// Back to front.
std::vector<ElementDef> elements();

} // namespace kiv::status
