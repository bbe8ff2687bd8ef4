#pragma once

#include "core/pack.h"
#include "core/partypictures.h"
#include "core/plugins.h"

namespace kiv::skill {

inline constexpr auto pluginFile = "KIV_SceneSkill.js";
inline constexpr auto thumbnail = "img\\skill.jpg";

/// The faces in the actor window.
inline constexpr ImageFamily actorFaces{"menus_actorwindow", "技能界面-角色头像_"};
/// The faces in the status box.
inline constexpr ImageFamily boxFaces{"menus_skill", "技能界面-框头像"};

inline PackList packList()
{
    return {.files = {pluginPath(pluginFile)}, .families = {partyFaces, boxFaces, actorFaces}};
}

} // namespace kiv::skill
