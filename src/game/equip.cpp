/*
 * Draws the equipment screen with a sample actor, sample gear and a sample item list. drawEquip
 * paints the layout first and then the windows over it. openWindow supplies each window's ground
 * and returns its geometry, from which the text is placed. The parameters come from the party
 * code, and the cursor is shared with the other screens.
 */
#include "cursor.h"
#include "party.h"
#include "screens.h"
#include "window.h"

namespace game {
namespace {

// The variables of a window share a prefix: for "Slot" the width is read from SlotWindow_width and
// the columns from SlotWindow_col.
Window windowOf(const Variables &plugin, const QString &name)
{
    const Variables window = plugin.in(name + "Window");
    return {.area = {window.point(""), window.size("_width", "_height")},
            .fontSize = window.number("_FontSize"),
            .columns = window.number("_col")};
}

/// Draws the ground of the window `name`, and returns the window.
Window openWindow(Stage &stage, const Variables &plugin, const QString &name, const QString &picture)
{
    const Window window = windowOf(plugin, name);
    QPoint offset = plugin.point(name + "Layout");
    if (name == "Help")
        offset.rx() *= -1; // this one alone is measured to the left
    window.drawGround(stage, plugin.isOn(name + "Layout_visible"), picture, offset);
    return window;
}

/// Below face and name stand the parameters, each with what the chosen item would make of it.
void drawActor(Stage &stage, const Variables &plugin)
{
    constexpr int rowHeight = 44;
    const Window window = openWindow(stage, plugin, "Status", "menus_actorwindow/装备界面-角色窗口");
    stage.text({window.area.topLeft() + plugin.point("ActorName_"), QSize(0, 36)}, actorName(),
               {window.fontSize});

    const QImage arrows = stage.load("menus_actorwindow/装备界面-能力情况图标"); // same, up, down
    const int arrowWidth = arrows.width() / 3;
    // Matched by position with parameters(), so this list needs an entry for each parameter; a
    // shorter one would be read past its end.
    const QList<int> changes{12, 0, 4, 0, -3, 0};
    // Starts 186 pixels down, and is inset by 28 on both sides, hence 56 off the width.
    QRect row(window.area.x() + 28, window.area.y() + 186, window.area.width() - 56, rowHeight);
    for (int index = 0; const auto &[name, value] : parameters()) {
        const int change = changes[index++];
        if (plugin.isOn("Status_param_name_visible"))
            stage.text(row, name, {window.fontSize, gold});
        const Ink figure{window.fontSize, Qt::white, Qt::AlignRight};
        // Both figures are right-aligned: the present value ends 88 pixels before the row's end
        // and the new one at the end itself. The arrow is centred about 55 pixels before the end,
        // between them.
        stage.text(row.adjusted(0, 0, -88, 0), QString::number(value), figure);
        stage.text(row, QString::number(value + change), figure);
        // Attack goes from 86 to 98, a change of 12, and takes frame 1; agility goes from 78 to 75
        // and takes frame 2.
        const int frame = change == 0 ? 0 : change > 0 ? 1 : 2;
        stage.painter().drawImage(row.right() - 55 - arrowWidth / 2, row.center().y() - arrows.height() / 2,
                                  arrows, frame * arrowWidth, 0, arrowWidth);
        row.translate(0, rowHeight);
    }
}

void drawCommands(Stage &stage, const Variables &plugin)
{
    const Window window = openWindow(stage, plugin, "Com", "menus_equip/装备界面-选项窗口");
    if (!plugin.isOn("ComWindow_text_visible"))
        return;
    // The list is cut to the window's capacity, so a low window shows fewer commands. With the
    // text switched off, the ground drawn above remains.
    for (int index = 0;
         const QString &command : QStringList{"装备", "最强装备", "全部卸下"}.mid(0, window.capacity()))
        stage.text(window.line(index++), command, {window.fontSize, Qt::white, Qt::AlignHCenter});
}

void drawSlots(Stage &stage, const Variables &plugin)
{
    const Window window = openWindow(stage, plugin, "Slot", "menus_equip/装备界面-装备槽");
    const QList<std::pair<QString, QString>> worn{
        {"武器", "长剑"}, {"盾牌", "盾牌"}, {"头部", "羽毛帽"}, {"身体", "皮布衣"}, {"饰品", "力量戒指"}};
    for (int index = 0; const auto &[slot, item] : worn.mid(0, window.capacity())) {
        const QRect line = window.line(index++);
        if (plugin.isOn("Slot_Name_visible"))
            stage.text(line, slot, {window.fontSize, gold});
        // The item starts five font sizes to the right, 100 pixels at size 20, whether or not the
        // slot's name is shown.
        stage.text(line.translated(5 * window.fontSize, 0), item, {window.fontSize});
    }
}

} // namespace

void drawEquip(Stage &stage, const Variables &plugin)
{
    stage.picture("menus_equip/装备界面-整体布局", {});
    drawActor(stage, plugin);
    if (plugin.isOn("ComWindow_visible"))
        drawCommands(stage, plugin);
    drawSlots(stage, plugin);
    // The face is placed from the corner of the status window, and drawn after the actor, command
    // and slot windows so that it lies over them.
    stage.picture(stage.slot("menus_actorwindow", "menu_equip_face_list"),
                  plugin.point("StatusWindow") + plugin.point("Face_"));

    const Window list = openWindow(stage, plugin, "Item", "menus_equip/装备界面-装备列表");
    list.drawList(
        stage,
        {{"秘银剑", "1"}, {"短剑", "3"}, {"战斧", "1"}, {"长枪", "2"}, {"猎弓", "1"}, {"橡木杖", "2"}});
    // The cursor marks the first entry, the sword that the help text below describes.
    drawCursor(stage, list.cell(0));

    const Window help = openWindow(stage, plugin, "Help", "menus_equip/装备界面-帮助窗口");
    drawHelp(stage, help.area.topLeft(), "用秘银打造的长剑，剑身泛着微光。", help.fontSize);
}

} // namespace game
