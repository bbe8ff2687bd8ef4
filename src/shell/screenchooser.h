#pragma once

#include "platform/paths.h"

#include <QTabWidget>

#include <functional>

namespace kiv {

/// The hub's buttons for the screens, each with the thumbnail that its editor last left.
class ScreenChooser : public QTabWidget
{
public:
    /// `chosen` is given an index into screenChoices().
    ScreenChooser(const ProgramFolder &folder, const std::function<void(int)> &chosen);
};

} // namespace kiv
