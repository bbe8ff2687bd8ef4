#pragma once

#include "core/pack.h"
#include "core/partypictures.h"
#include "core/plugins.h"

namespace kiv::item {

inline constexpr auto scenePlugin = "KIV_SceneItem.js";
inline constexpr auto categoryPlugin = "Pelna_ItemCategory.js";
inline constexpr auto thumbnail = "img\\item.jpg";

/// One of the screen's own pictures: "布局" is `menus_item\道具界面-布局.png`.
inline QString screenPicture(const QString &name)
{
    return gameImage("menus_item\\道具界面-" + name + ".png");
}

/// The picture of a category's button.
inline QString optionPicture(const QString &category)
{
    return screenPicture(category + "选项");
}

inline PackList packList()
{
    return {.files = {pluginPath(scenePlugin), pluginPath(categoryPlugin)}, .families = {partyFaces}};
}

} // namespace kiv::item
