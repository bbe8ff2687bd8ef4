#pragma once

namespace kiv {

/// Gives the running QApplication its name, its Chinese standard texts, its font and its colours.
void setUpApplication();

} // namespace kiv
