#pragma once

#include "core/pack.h"
#include "core/plugins.h"

namespace kiv::mainmenu {

inline constexpr auto pluginFile = "KIV_SceneMenu.js";

inline constexpr ImageFamily portraits{"pictures", "主菜单-前视图"};
inline constexpr ImageFamily avatars{"menus_button", "主菜单-角色头像"};
inline constexpr ImageFamily customPictures{"menus_button", "btn_自定义"};
/// What a custom button shows until it has a picture of its own.
inline constexpr ImageFamily defaultPictures{"menus_button", "btn_默认"};

inline QString menuPicture(const QString &name)
{
    return gameImage("menus_main\\主菜单-" + name + ".png");
}

inline QString buttonPicture(const QString &name)
{
    return gameImage("menus_button\\btn_" + name + ".png");
}

inline QString avatarCursorPicture()
{
    return gameImage("menus_button\\主菜单-角色头像指针.png");
}

inline PackList packList()
{
    return {.files = {menuPicture("等级数值"), menuPicture("金钱数值"), menuPicture("魔法数值"),
                      menuPicture("生命数值"), pluginPath(pluginFile)},
            .families = {avatars, portraits}};
}

} // namespace kiv::mainmenu
