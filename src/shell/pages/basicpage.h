#pragma once

#include "core/workingset.h"

#include <QWidget>

namespace kiv {

/// The resolution, the menu cursor, the option frame and the scroll bar, on two inner pages.
class BasicPage : public QWidget
{
public:
    explicit BasicPage(WorkingSet &workingSet);
};

} // namespace kiv
