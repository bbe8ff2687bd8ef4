#pragma once

#include "core/imagefamily.h"

// The pictures with which the player chooses an actor. They bear the item screen's name, but other screens
// show and pack them too.

namespace kiv {

inline constexpr ImageFamily partyFaces{"menus_actorwindow", "物品界面-角色头像_"};

/// "选择框" is `menus_actorwindow\物品界面-选择框.png`.
inline QString partyPicture(const QString &name)
{
    return gameImage("menus_actorwindow\\物品界面-" + name + ".png");
}

} // namespace kiv
