#pragma once

#include "platform/paths.h"

class QWidget;

namespace kiv {

/// The program's logo with its version beside it.
QWidget *logoAndVersion(const ProgramFolder &folder);

} // namespace kiv
