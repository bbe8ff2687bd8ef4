/*
 * Draws the item screen with sample items, from the layout upwards. drawItem places the category
 * buttons, the list, the party's selection boxes, the help line and the actor window. The extra
 * categories defined by another plug-in come last and so lie on top.
 */
#include "cursor.h"
#include "party.h"
#include "screens.h"
#include "window.h"

namespace game {
namespace {

void drawList(Stage &stage, const Variables &plugin)
{
    const Variables list = plugin.in("ItemWindow");
    // The list's position is measured from the middle of the stage, which is why it passes through
    // fromMiddle() before it becomes the window's area.
    const Window window{.area = fromMiddle(stage, list.point(""), list.size("Width", "Height")),
                        .fontSize = list.number("_fontsize"),
                        .columns = list.number("_col")};
    window.drawGround(stage, plugin.isOn("Wlayout_visible"), "menus_item/道具界面-物品窗口",
                      plugin.point("Wlayout"));
    window.drawList(stage, {{"回复药", "9999"},
                            {"强效回复药", "12"},
                            {"魔法药水", "8"},
                            {"解毒草", "20"},
                            {"清醒剂", "5"},
                            {"复活之羽", "3"},
                            {"万灵药", "1"},
                            {"帐篷", "4"},
                            {"力量种子", "2"},
                            {"烟雾弹", "6"},
                            {"回城卷轴", "9"},
                            {"星辰碎片", "15"},
                            {"古老的地图", "1"}});
    // The cursor stands on the first entry, the one the help line in drawItem describes.
    drawCursor(stage, window.cell(0));
}

} // namespace

void drawItem(Stage &stage, const Variables &plugin)
{
    stage.picture("menus_item/道具界面-布局", {});
    int number = 0;
    // The counter rises before use, so the four buttons take their places from Com1_ to Com4_ in
    // the order of this list.
    for (const QString category : {"道具", "武器", "防具", "关键道具"})
        stage.centred("menus_item/道具界面-" + category + "选项",
                      plugin.point(QString("Com%1_").arg(++number)));
    drawList(stage, plugin);
    drawSelectionBoxes(stage, plugin);
    drawHelp(stage, plugin.point("HelpWindow"), "恢复一名同伴 500 点生命。");
    drawActorWindow(stage, plugin, "menu_item_face_list");
    for (const Variables &category : stage.globals().records("Pelnaro.itemCat_type"))
        stage.centred("menus_item/" + category.text("src_img"), category.point("x", "y"));
}

} // namespace game
