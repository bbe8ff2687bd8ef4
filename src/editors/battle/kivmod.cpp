/*
 * Builds a form of sample windows, bars and labels on a fixed canvas of 816 by 624, using the
 * skill editor's thumbnail, pack list and plug-in writer. The samples cover the different record
 * modes, and some share a window with others. Which table they store into changes while the form
 * is open: generating fields selects the item table, packing and testing select the skill table,
 * each before the inherited work runs.
 */
#include "editors/battle/kivmod.h"

#include "controls/theme.h"
#include "editors/frame/designpanel.h"
#include "editors/frame/statusbar.h"
#include "editors/frame/toggles.h"
#include "editors/skill/files.h"
#include "editors/skill/plugin.h"

namespace kiv {
namespace {

using battle::storing;

ElementDef sample(const QString &name, const QString &file, QPoint at, const QString &mode, int page = 0)
{
    // Samples in 子窗 mode get a grip of 1 and all others 10. A picture swap goes through
    // Swap::ClassForm, unlike the battle canvas, whose pieces use Swap::Scratch.
    return {.name = name,
            .look = picture(file),
            .at = at,
            .modes = storing(mode),
            .grip = mode == "子窗" ? 1 : 10,
            .page = page,
            .swap = Swap::ClassForm};
}

ElementDef textSample(const QString &name, Look look, QPoint at, const QString &mode, int grip)
{
    // Text samples have no picture to swap, so swap keeps its default. The caller passes the grip,
    // since it does not follow from the mode here.
    return {.name = name,
            .look = std::move(look),
            .at = at,
            .modes = storing(mode),
            .grip = grip,
            .clearsOnLeave = false};
}

ElementDef itemList()
{
    ElementDef list = battle::window("物品窗口列表", {24, 24, 524, 380}, "半中布局", 4);
    // Child places count from the window's corner. With the window at (24, 24), Label1 starts at
    // (42, 42) on the canvas.
    list.children = {
        {.name = "Label1", .look = label("回复药", {72, 36}), .at = {18, 18}, .takesPointer = true},
        {.name = "Label2", .look = label("9999", {56, 36}), .at = {200, 18}, .takesPointer = true},
    };
    return list;
}

ElementDef typeWindow()
{
    ElementDef window = battle::window("技能类型窗口", {16, 428, 546, 72}, "普通布局", 3);
    // Unlike the labels of the item list, these leave takesPointer at its default.
    window.children = {
        {.name = "Label1", .look = label("魔法", {80, 36}, 22), .at = {26, 18}},
        {.name = "Label2", .look = label("必杀技", {80, 36}, 22), .at = {285, 18}},
    };
    return window;
}

std::vector<ElementDef> samples()
{
    const QString item = gameImage("menus_item\\道具界面-");
    const QString actor = gameImage("menus_actorwindow\\物品界面-");
    const Look textBox{
        .size = {100, 32}, .text = "0", .alignment = Qt::AlignCenter, .fill = theme::field, .border = true};
    // Places are canvas coordinates even for parts of a window: the life bar at (622, 66) stands
    // 44 pixels right of and 50 below the corner of 角色信息窗口 at (578, 16). An underscore in a name
    // separates the window from its part.
    return {
        sample("物品窗口列表布局", item + "物品窗口.png", {16, 16}, "布局"),
        sample("角色信息窗口", actor + "选择框.png", {578, 16}, "父窗"),
        sample("角色信息窗口_生命条", actor + "生命条.png", {622, 66}, "子窗"),
        sample("角色信息窗口_魔法条", actor + "魔法条.png", {622, 88}, "子窗"),
        sample("角色信息窗口_状态", "img\\状态.png", {754, 25}, "子窗"),
        itemList(),
        sample("物品道具选项", item + "道具选项.png", {16, 520}, "全中点", 6),
        sample("物品上一个选择框", actor + "角色窗口.png", {578, 128}, "普通"),
        sample("技能类型窗口布局", gameImage("menus_skill\\技能界面-类型窗口.png"), {16, 428}, "布局"),
        typeWindow(),
        textSample("text", textBox, {698, 372}, "子窗", 1),
        textSample("label", label("标题模板：", {110, 32}), {578, 372}, "父窗", 5),
    };
}

Screen templateScreen()
{
    // No table is given here, because the shared base sets kiv_battle for every form built on it;
    // selectTable changes that later.
    return {
        .form = "kivmod",
        .caption = "kiv窗口模板",
        .thumbnail = skill::thumbnail,
        .elements = samples(),
        .writePlugins = skill::writePlugins,
        .canvasSize = {816, 624},
    };
}

/// It lies on the form, beside the canvas. No table has fields for it.
ElementDef looseLabel()
{
    return {.name = "Label1",
            .look = label("标题模板", {140, 44}, 20, theme::text, Qt::AlignHCenter),
            .modes = storing("普通"),
            .kind = Drag::Kind::Full,
            .silentWhileLocked = true};
}

} // namespace

kivmod::kivmod(WorkingSet &workingSet) : SuffixEditor(workingSet, templateScreen(), {})
{
    // Low beside the canvas, where the tool page has no boxes, and above the status bar however low the form.
    Element &loose = *new Element(looseLabel(), *this, folder(), this);
    // The label is 44 pixels high, so starting 64 above the status bar leaves 20 pixels between
    // them.
    loose.move(page(1).parentWidget()->x() + 80, pf2().y() - 64);
    // Each window is paired with its layout picture by name, so both elements must keep the same
    // stem and the 布局 ending.
    for (const QString window : {"物品窗口列表", "技能类型窗口"})
        addPartnerToggle(element(window), element(window + "布局"));

    // Option 1 shows the type window together with its layout picture; any other option hides
    // both.
    const auto showPanel = [this](int option) {
        setShown({"技能类型窗口", "技能类型窗口布局"}, option == 1);
    };
    // The panel is wanted for its options, but the arrow that comes with it is hidden on this
    // form.
    QWidget &arrow = addDesignPanel(page(1), folder(), showPanel);
    arrow.hide();
}

void kivmod::生成字段()
{
    // The selection is not undone afterwards, so the samples go on storing into the item table
    // until a pack or a test.
    selectTable("kiv_item");
    ScreenEditor::生成字段(workingSet().table("kiv_item"));
}

void kivmod::packLayout(const QString &target)
{
    // Selected first, so that the inherited packing already works with the skill table.
    selectTable("kiv_skill");
    ScreenEditor::packLayout(target);
}

void kivmod::testLayout()
{
    // The same order as in packLayout: the table is chosen before the inherited test begins.
    selectTable("kiv_skill");
    ScreenEditor::testLayout();
}

} // namespace kiv
