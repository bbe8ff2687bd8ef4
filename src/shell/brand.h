#pragma once

#include "platform/paths.h"

class QWidget;

namespace kiv {

/// The program's logo, at most `height` high, with its version beside it.
QWidget *logoAndVersion(const ProgramFolder &folder, int height = 56);

} // namespace kiv
