#pragma once

#include "editors/frame/propertypage.h"

namespace kiv {

inline constexpr auto designPanelHint = "选择切换当前设计界面为【角色窗口】或【技能类型窗口】。";

/// Adds the box with which the skill editor and the window template choose what their canvas shows. It stores
/// nothing: `showPanel` is given 1 for the type window and 2 for the selection boxes. Returns the box's
/// preview of the selection arrow.
QWidget &addDesignPanel(PropertyPage &page, const ProgramFolder &folder, std::function<void(int)> showPanel);

} // namespace kiv
