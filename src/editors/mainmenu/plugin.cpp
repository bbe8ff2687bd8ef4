/*
 * Turns the stored main menu design into the text of its plug-in. writePlugins fetches the design
 * and continuation records, lets the add functions append to one Block in output order, and passes
 * the finished block to writePlugin. The order of calls is therefore the order of the script, and
 * the block's style at the time of a call decides how its statements end. The resolution plug-in
 * is written last, separately.
 */
#include "editors/mainmenu/plugin.h"

#include "core/values.h"
#include "editors/mainmenu/files.h"
#include "editors/mainmenu/names.h"

#include <algorithm>

namespace kiv::mainmenu {
namespace {

// Character layout is taken from the elements of actor 1 alone, so the places of the other actors'
// numbers, names and states have no effect here. The window places of the single actors follow in
// addWindowPlaces.
void addActorParameters(Block &block, const Record &design, const Record &continuation)
{
    const js::Fields field(design);
    // Adds the user's correction to the place before formatting: a place of 120 with an offset of
    // -4 gives 116. The place comes from the design record, the offset from the continuation
    // record. Current values use the minimum offsets and maximum values the maximum ones, for life
    // and magic alike.
    const auto shifted = [&](const QString &place, const QString &offset) {
        return js::integer(design.number(place) + continuation.number(offset));
    };
    block.assign({
        {"scMenu_layoutStatusX", field.integer("主菜单角色窗口偏移x")},
        {"scMenu_layoutStatusY", field.integer("主菜单角色窗口偏移y")},
        {"scMenu_CharX", field.integer("主菜单角色1窗口立绘x")},
        {"scMenu_CharY", field.integer("主菜单角色1窗口立绘y")},
        {"scMenu_HPMeterX", field.integer("角色生命条x")},
        {"scMenu_HPMeterY", field.integer("角色生命条y")},
        {"scMenu_MPMeterX", field.integer("角色魔法条x")},
        {"scMenu_MPMeterY", field.integer("角色魔法条y")},
        {"scMenu_HPNumberX", shifted("角色1生命值x", "血条类最小偏移值x")},
        {"scMenu_HPNumberY", shifted("角色1生命值y", "血条类最小偏移值y")},
        {"scMenu_HPNumber2X", shifted("角色1生命最大值x", "血条类最大偏移值x")},
        {"scMenu_HPNumber2Y", shifted("角色1生命最大值y", "血条类最大偏移值y")},
        {"scMenu_MPNumberX", shifted("角色1魔法值x", "血条类最小偏移值x")},
        {"scMenu_MPNumberY", shifted("角色1魔法值y", "血条类最小偏移值y")},
        {"scMenu_MPNumber2X", shifted("角色1魔法最大值x", "血条类最大偏移值x")},
        {"scMenu_MPNumber2Y", shifted("角色1魔法最大值y", "血条类最大偏移值y")},
        {"scMenu_LVNumberX", shifted("角色1等级x", "菜单等级偏移值x")},
        {"scMenu_LVNumberY", shifted("角色1等级y", "菜单等级偏移值y")},
        {"scMenu_statesX", field.integer("角色1状态x")},
        {"scMenu_statesY", field.integer("角色1状态y")},
        {"scMenu_NameX", field.integer("角色1名字x")},
        {"scMenu_NameY", field.integer("角色1名字y")},
        {"scMenu_NameFontSize", field.integer("主菜单角色名字字号")},
    });
}

// The two fields with the suffix "hide" go into the visibility parameters without being negated,
// because their settings pages store the first option, yes, as 1. The rotation speed uses
// `shortest` because its box accepts eight decimals, which an integer would lose. Entries that
// carry their own `end` replace the block's ending for that line only.
void addMenuParameters(Block &block, const js::Fields &field)
{
    block.assign({
        {"scMenu_ComWX", field.integer("主菜单激活按钮x")},
        {"scMenu_ComWY", field.integer("主菜单激活按钮y")},
        {"scMenu_ComNameVisible", field.flag("主菜单按钮名字hide")},
        {"scMenu_ComNameX", field.integer("主菜单按钮名字x")},
        {"scMenu_ComNameY", field.integer("主菜单按钮名字y")},
        {"scMenu_ComName_slideX", field.integer("主菜单按钮名字起点x")},
        {"scMenu_ComName_slideY", field.integer("主菜单按钮名字起点y")},
        {"scMenu_ComNameFontSize", field.integer("主菜单按钮名字字号")},
        {"scMenu_GoldNumberX", field.integer("主菜单金钱x")},
        {"scMenu_GoldNumberY", field.integer("主菜单金钱y")},
        {"scMenu_playTimeNumberX", field.integer("主菜单时间x")},
        {"scMenu_playTimeNumberY", field.integer("主菜单时间y")},
        {"scMenu_playTimeNumberFontSize", field.integer("主菜单时间字号")},
        {"scMenu_locationX", field.integer("主菜单位置x")},
        {"scMenu_locationY", field.integer("主菜单位置y")},
        {"scMenu_locationFontSize", field.integer("主菜单位置字号")},
        {.name = "scMenu_MagicCircleV", .value = field.flag("主菜单魔法圈hide"), .end = ";"},
        {"scMenu_MagicCircleX", field.integer("主菜单魔法圈x")},
        {"scMenu_MagicCircleY", field.integer("主菜单魔法圈y")},
        {"scMenu_MagicCircleR", field.shortest("主菜单魔法圈xz")},
        {.name = "scMenu_pos_fix_char_h", .value = "1", .end = ";"},
        {.name = "scMenu_pos_fix_status_h", .value = "1", .end = ";"},
        {"scMenu_btn_unselect_opacity", field.integer("主菜单未选中按钮透明度")},
        {"scMenu_btn_a_zoom", field.flag("缩放效果")},
        {"scMenu_btn_a_flash", field.flag("闪烁效果")},
        {"scMenu_btn_a_float_var", field.integer("浮动偏移量")},
        {"scMenu_btn_a_float_lr", field.flag("左右浮动")},
        {"scMenu_btn_a_float_ud", field.flag("上下浮动")},
    });
}

void addWindowPlaces(Block &block, const js::Fields &field)
{
    // Element numbers and variable numbers both start at 1, so window 3 fills
    // scMenu_actor_custom_3.
    for (int number = 1; number <= actorWindowCount; ++number)
        block.assign(QString("scMenu_actor_custom_%1").arg(number), field.pair(actorWindow(number)));
}

// Writes one list of 19 places: the command buttons at their `entry` values 1 to 9, then the
// custom buttons. Two field readers are needed because the custom buttons are stored in the
// continuation table.
void addButtonPlaces(Block &block, const js::Fields &commandField, const js::Fields &customField)
{
    constexpr auto list = "scMenu_btn_custom_list";
    constexpr int commandCount = commandButtons.size();
    // Sorts a copy, since the original is constant and the button page depends on its order. The
    // music button stands sixth in the array but comes last here, with entry 9.
    auto commands = commandButtons;
    std::ranges::sort(commands, {}, &CommandButton::entry);

    block.listHead(list, commandCount + customButtonCount);
    for (const CommandButton &command : commands)
        block.listEntry(list, command.entry, commandField.pair(command.element));
    block.line();
    // Custom entries continue after the commands: button 1 gets 9 + 1 = 10 and button 10 gets 19.
    // The `entry` values must therefore stay within 1 to 9 without duplicates, or places would
    // collide.
    for (int number = 1; number <= customButtonCount; ++number)
        block.listEntry(list, commandCount + number, customField.pair(customButton(number)));
}

void addAvatarPlaces(Block &block, const js::Fields &field)
{
    constexpr auto list = "scMenu_char_btn_custom_list";
    block.listHead(list, avatarCount);
    for (int number = 1; number <= avatarCount; ++number)
        block.listEntry(list, number, field.pair(avatar(number)));
}

// Writes pictures and keywords only for custom buttons whose choice is 1, shown. Entries keep the
// button's own number, so with only buttons 2 and 5 shown the lists have entries 2 and 5 and
// nothing is moved up.
void addKeywords(Block &block, const Record &continuation)
{
    block.listHead("menu_btn_list", customButtonCount);
    block.assign("menu_btn_key_list", "{}");
    for (int number = 1; number <= customButtonCount; ++number) {
        if (continuation.number(customButton(number) + "hide") != 1)
            continue;
        // The empty `end` overrides the block's semicolon for the keyword line alone.
        block.assign({{.name = QString("menu_btn_key_list[%1]").arg(number),
                       .value = js::text(continuation.text(customButton(number) + "code")),
                       .end = ""}});
        block.listEntry("menu_btn_list", number, js::text(customPictures.name(number)));
    }
}

} // namespace

void writePlugins(WorkingSet &workingSet)
{
    const ProgramFolder &folder = workingSet.folder();
    const Record design = workingSet.record(mainTable);
    const Record continuation = workingSet.record(continuationTable);
    const js::Fields field(design);

    // Holds for the two parameter groups; setStyle below switches to ";" for the rest. A new
    // section must be placed on the proper side of that switch.
    Block block({.end = " ;"});
    block.line();
    block.generatedHeader();
    addActorParameters(block, design, continuation);
    addMenuParameters(block, field);

    block.setStyle({.end = ";"});
    block.section("//  角色窗口固定位置");
    addWindowPlaces(block, field);
    block.section("//  按钮固定位置");
    addButtonPlaces(block, field, js::Fields(continuation));
    block.section("//  角色头像固定位置");
    addAvatarPlaces(block, field);
    block.section("// 角色头像图片指定");
    block.slotList("menu_btn_face_list", avatars, folder);
    block.section("// 自定义按钮关键字");
    addKeywords(block, continuation);
    block.section("// 角色立绘指定");
    block.slotList("menu_act_list", portraits, folder);

    // The continuation record goes along because its table also holds the plug-in's memos.
    writePlugin(folder, pluginFile, continuation, "主菜单", block);
    writeResolutionPlugin(workingSet);
}

} // namespace kiv::mainmenu
