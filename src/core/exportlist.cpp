/*
 * Holds the fixed lists of what a design export copies in addition to canvas pictures and layers.
 * The functions only name files and never look at the disk; the export resolves the paths, copies
 * them and reports those it cannot copy. The order of the screens is the order in which they are
 * exported and their captions shown.
 */
#include "core/exportlist.h"

#include "core/partypictures.h"
#include "core/plugins.h"

namespace kiv {
namespace {

QStringList pathsOf(QStringList names, QString (*pathOf)(const QString &))
{
    // Works in place on the by-value copy, so order and length stay the same and each short name
    // becomes a stored path.
    std::ranges::transform(names, names.begin(), pathOf);
    return names;
}

} // namespace

QList<ExportedScreen> exportedScreens()
{
    // A plain path is always tried, and its absence counts as a failure, whereas a family yields
    // only the slots that have a file. An optional picture therefore belongs in a family. An entry
    // may appear under several screens, as partyFaces does, because the export copies a path only
    // once. The last screen has no form, so no editor is opened for it and its pictures come from
    // this list alone.
    return {
        {"kivitem",
         "物品界面图片导出中......",
         {
             partyFaces,
             partyPicture("界限箭头"),
             partyPicture("选择全部角色"),
             gameImage("menus_actorwindow\\装备界面-能力情况图标.png"),
         }},
        {"kivmain",
         "主菜单界面图片导出中......",
         {
             gameImage("menus_main\\主菜单-等级数值.png"),
             gameImage("menus_main\\主菜单-金钱数值.png"),
             gameImage("menus_main\\主菜单-魔法数值.png"),
             gameImage("menus_main\\主菜单-生命数值.png"),
             gameImage("menus_button\\btn_默认.png"),
             gameImage("menus_button\\主菜单-角色头像指针.png"),
             gameImage("menus_main\\主菜单-角色面板.png"),
             gameImage("menus_main\\主菜单-经验条.png"),
             gameImage("menus_main\\主菜单-魔法条.png"),
             gameImage("menus_main\\主菜单-怒气条.png"),
             gameImage("menus_main\\主菜单-生命条.png"),
             ImageFamily{"menus_button", "主菜单-角色头像"},
             ImageFamily{"pictures", "主菜单-前视图"},
         }},
        {"kivskill",
         "技能界面图片导出中......",
         {
             partyFaces,
             ImageFamily{"menus_skill", "技能界面-框头像"},
             ImageFamily{"menus_actorwindow", "技能界面-角色头像_"},
         }},
        {"kivequip",
         "装备界面图片导出中......",
         {
             partyFaces,
             ImageFamily{"menus_actorwindow", "装备界面-角色头像_"},
         }},
        {"kivstatus",
         "状态界面图片导出中......",
         {
             gameImage("menus_status\\状态界面-雷达图2.png"),
             ImageFamily{"pictures", "状态-前视图"},
         }},
        {{},
         "存档界面图片导出中......",
         {
             gameImage("menus_save\\存档界面-角色窗口.png"),
             gameImage("menus_save\\存档界面-可选对象.png"),
             gameImage("menus_save\\存档界面-选择指针.png"),
             gameImage("menus_save\\存档界面-整体布局.png"),
             ImageFamily{"pictures", "存档-前视图"},
         }},
    };
}

QStringList exportedPlugins()
{
    // The export uses this list twice: to copy the scripts, and to search them for quoted picture
    // names. A plug-in added here thus also brings in the pictures that it names.
    return pathsOf({"KIV_SceneMenu.js", "KIV_SceneItem.js", "KIV_SceneSkill.js", "KIV_SceneEquip.js",
                    "KIV_SceneStatus.js", "KIV_SceneFile.js", "Pelna_ItemCategory.js",
                    "Pelna_MenuBackground.js", "Pelna_MenuParticle.js", "Pelna_MenuCircle.js",
                    "KIV_MenuCursor.js", "KIV_CursorBorder.js", "KIV_Scrollbar.js", "ZUR_CoreEngine.js"},
                   pluginPath);
}

QStringList exportedSystemPictures()
{
    // The names begin with their subfolder because gameImage takes paths relative to the game's
    // image folder.
    return pathsOf({"system\\菜单选项外框-边角.png", "system\\菜单选项外框-边线.png", "system\\菜单指针.png",
                    "system\\滚动条-内条.png", "system\\滚动条-外框.png"},
                   gameImage);
}

} // namespace kiv
