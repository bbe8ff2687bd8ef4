#pragma once

#include "shell/navigator.h"

namespace kiv {

/// Opens the tables in the program's own folder, lets `openFirstForm` open a form, and runs the event loop
/// of the QApplication, which must exist. Returns the exit code.
int runProgram(const std::function<bool(Navigator &)> &openFirstForm);

} // namespace kiv
