/*
 * Describes the pictures, windows and gauges on the battle canvas, with their starting places and
 * the modes in which they are stored. Small builders give each kind of element its shared
 * settings, and elements() puts the results in drawing order. Parts of the character panel are
 * placed by offsets from the first panel's corner, so moving that constant moves them all.
 */
#include "editors/battle/canvas.h"

#include "editors/battle/suffixeditor.h"

namespace kiv::battle {
namespace {

// The windows keep gaps of 8 pixels: the help window ends at 16 + 72 = 88 and the item window
// starts at 96; the item window ends at 16 + 276 = 292 and the skill window starts at 300.
constexpr QRect itemWindow(16, 96, 276, 252);
constexpr QRect helpWindow(16, 16, 784, 72);
constexpr QRect skillWindow(300, 96, 276, 252);
constexpr QPoint firstPanel(10, 502);
constexpr QPoint panelStep(200, 0);

QString hud(const QString &name)
{
    return gameImage("battlehud\\战斗窗口-" + name + ".png");
}

/// A picture that shows its place even while the layout is locked.
ElementDef piece(const QString &name, const QString &file, QPoint at, const QString &mode, int page = 6)
{
    // The third mode has no "-S", so it gives a reference point without storing anything.
    return {.name = name,
            .look = picture(file),
            .at = at,
            .modes = {mode + "-S", mode + "-S", mode},
            .page = page,
            .swap = Swap::Scratch};
}

ElementDef leadingPanel()
{
    // Only this panel uses 父窗, whose storing form makes followers move along; the other three
    // panels use 普通, which has none.
    ElementDef panel = piece("角色面板", hud("角色面板"), firstPanel, "父窗", 1);
    panel.modes.after = "父窗";
    return panel;
}

ElementDef part(const QString &name, Look look, QPoint offset, int grip = 1)
{
    // The offset is added to the panel's corner: {2, 21} puts the selection circle at (12, 523).
    return {.name = "角色面板_" + name,
            .look = std::move(look),
            .at = firstPanel + offset,
            .modes = storing("子窗"),
            .grip = grip,
            .page = 1,
            .swap = Swap::Scratch};
}

/// A box that shows a corner of the sheet inside it. The form cuts it to one frame.
ElementDef gauge(const QString &name, const QString &file, QPoint offset, const QString &sheet = "Image1")
{
    // The box has no picture of its own. swapChild must equal the child's name, because the form
    // finds the sheet through it when it cuts the box to a frame.
    ElementDef box = part(name, {}, offset);
    box.swap = Swap::Discard;
    box.swapChild = sheet;
    box.children = {{.name = sheet, .look = picture(hud(file))}};
    return box;
}

} // namespace

std::vector<ElementDef> elements()
{
    // Later entries lie above earlier ones. The ATB gauge precedes the panels, so whatever reaches
    // below their top edge is covered, while the other gauges follow the leading panel and lie on
    // it.
    return {
        {.name = "战斗背景图", .look = stretched("img\\zdbg.jpg", {})},
        {.name = "战斗边框图", .look = stretched(hud("整体布局"), {})},
        piece("战斗物品窗口布局", hud("物品选择窗口"), itemWindow.topLeft(), "布局"),
        window("战斗物品窗口", itemWindow, "半中布局", 4),
        piece("战斗帮助窗口布局", hud("帮助窗口"), helpWindow.topLeft(), "布局"),
        window("战斗帮助窗口", helpWindow, "半中布局", 4),
        piece("战斗技能窗口布局", hud("技能选择窗口"), skillWindow.topLeft(), "布局"),
        window("战斗技能窗口", skillWindow, "半中布局", 4),
        gauge("角色ATB条", "atb条", {18, -14}),
        piece("角色背景图", portraitBackgrounds.path(1), {580, 124}, "角色背景"),
        piece("角色前视图", portraits.path(1), {590, 196}, "立绘"),
        piece("角色面板四", hud("角色面板"), firstPanel + 3 * panelStep, "普通"),
        piece("角色面板三", hud("角色面板"), firstPanel + 2 * panelStep, "普通"),
        piece("角色面板二", hud("角色面板"), firstPanel + panelStep, "普通"),
        leadingPanel(),
        part("选择角色圈", picture(hud("当前选中图形")), {2, 21}),
        gauge("角色怒气条", "怒气条", {98, 88}),
        gauge("角色魔法条", "魔法条", {98, 70}),
        gauge("角色生命条", "生命条", {98, 52}, "image1"),
        part("前置布局", picture(hud("角色最前布局")), {70, 14}),
        part("状态", {.picture = "img\\状态.png", .size = {32, 32}}, {152, 12}, 5),
    };
}

} // namespace kiv::battle
