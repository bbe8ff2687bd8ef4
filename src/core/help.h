#pragma once

#include "platform/paths.h"

namespace kiv {

/// Opens the user guide.
void openHelp(const ProgramFolder &folder);

} // namespace kiv
