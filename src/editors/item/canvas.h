#pragma once

#include "editors/frame/recordmode.h"

namespace kiv::item {

RecordModes recordModes();
/// Back to front. The buttons of custom categories come on top of them.
std::vector<ElementDef> elements();

} // namespace kiv::item
