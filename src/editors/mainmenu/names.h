#pragma once

#include <QString>

#include <array>

// The elements that come in rows. An element's fields are its name with a suffix.

namespace kiv::mainmenu {

inline constexpr int actorWindowCount = 8;
inline constexpr int avatarCount = 12;
inline constexpr int customButtonCount = 10;

inline constexpr auto mainTable = "kiv_main";
/// Holds the custom buttons, the offsets of the numbers and the plug-in's memos.
inline constexpr auto continuationTable = "kiv_main_2";

inline QString actorWindow(int number)
{
    return QString("主菜单角色%1窗口").arg(number);
}

inline QString portrait(int number)
{
    return actorWindow(number) + "立绘";
}

inline QString avatar(int number)
{
    return QString("主菜单角色%1头像").arg(number);
}

inline QString customButton(int number)
{
    return QString("主菜单自定义按钮%1").arg(number);
}

struct CommandButton {
    const char *element;
    const char *caption; ///< in the list of the button page
    const char *picture; ///< what follows "btn_" in the file's name
    int entry;           ///< in the plug-in's list of positions
};

inline constexpr auto commandButtons = std::to_array<CommandButton>({
    {"主菜单物品按钮", "物品", "道具", 1},
    {"主菜单技能按钮", "技能", "技能", 2},
    {"主菜单装备按钮", "防具", "装备", 3},
    {"主菜单状态按钮", "状态", "状态", 4},
    {"主菜单队形按钮", "队列", "队形", 5},
    {"主菜单音乐按钮", "音乐书", "音乐书", 9},
    {"主菜单选项按钮", "选项", "选项", 6},
    {"主菜单保存按钮", "保存", "保存", 7},
    {"主菜单退出按钮", "退出", "游戏结束", 8},
});

} // namespace kiv::mainmenu
