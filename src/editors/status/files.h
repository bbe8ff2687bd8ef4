#pragma once

#include "core/pack.h"
#include "core/plugins.h"

namespace kiv::status {

inline constexpr auto pluginFile = "KIV_SceneStatus.js";
inline constexpr ImageFamily busts{"pictures", "状态-前视图"};

/// The stored path of one of the screen's own pictures, such as "雷达图".
inline QString screenPicture(const QString &name)
{
    return gameImage("menus_status\\状态界面-" + name + ".png");
}

inline PackList packList()
{
    return {.files = {screenPicture("雷达图2"), pluginPath(pluginFile)}, .families = {busts}};
}

} // namespace kiv::status
