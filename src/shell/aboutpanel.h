#pragma once

#include "controls/form.h"

namespace kiv {

/// The hub's about panel, to be shown alone.
class AboutPanel : public QWidget
{
public:
    explicit AboutPanel(Form &hub);
};

} // namespace kiv
