#pragma once

#include "core/pack.h"
#include "core/plugins.h"

namespace kiv::save {

inline constexpr auto pluginFile = "KIV_SceneFile.js";
inline constexpr ImageFamily busts{"pictures", "存档-前视图"};

/// The stored path of one of the screen's own pictures, such as "选择指针".
inline QString screenPicture(const QString &name)
{
    return gameImage("menus_save\\存档界面-" + name + ".png");
}

inline PackList packList()
{
    return {.files = {screenPicture("选择指针"), screenPicture("可选对象"), screenPicture("角色窗口"),
                      screenPicture("整体布局"), pluginPath(pluginFile)},
            .families = {busts},
            .withCanvasPictures = false};
}

} // namespace kiv::save
