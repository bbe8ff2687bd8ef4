#pragma once

#include "core/pack.h"
#include "core/partypictures.h"
#include "core/plugins.h"

/// The files that make up the equipment screen, besides the pictures on its canvas.
namespace kiv::equip {

inline constexpr auto pluginFile = "KIV_SceneEquip.js";

inline constexpr ImageFamily faces{"menus_actorwindow", "装备界面-角色头像_"};

/// The arrows with which the game shows whether a piece of equipment raises or lowers a parameter.
inline QString parameterArrows()
{
    return gameImage("menus_actorwindow\\装备界面-能力情况图标.png");
}

inline PackList packList()
{
    return {.files = {parameterArrows(), pluginPath(pluginFile)},
            .families = {partyFaces, faces},
            .containers = {"装备角色窗口", "装备选项窗口", "装备槽窗口", "装备列表窗口"}};
}

} // namespace kiv::equip
