#pragma once

#include "platform/paths.h"

namespace kiv {

/// Opens the user guide: the CHM file, or the same text as HTML where the desktop has no program for that.
void openHelp(const ProgramFolder &folder);

} // namespace kiv
