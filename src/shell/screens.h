#pragma once

#include "editors/frame/screeneditor.h"

#include <memory>

namespace kiv {

/// One of the screens that the hub offers.
struct ScreenChoice {
    QString form; ///< "kivmain"
    QString caption;
    QString thumbnail;
    std::unique_ptr<ScreenEditor> (*open)(WorkingSet &);
};

/// In the order of the hub's buttons.
const QList<ScreenChoice> &screenChoices();

} // namespace kiv
