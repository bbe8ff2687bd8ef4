/*
 * Draws the main menu with sample figures. drawMenu paints the layout and the optional magic
 * circle, then the time, money, command buttons, up to eight actors, the location and the avatars.
 * Numbers come from digit sheets through drawNumber, other text through drawShadowed. Positions
 * are read from the plug-in's variables, where the numbered lists count from 1.
 */
#include "party.h"
#include "screens.h"

namespace game {
namespace {

QString menuPicture(const QString &name)
{
    return "menus_main/主菜单-" + name;
}

/// Writes `digits` with a sheet that holds 0 to 9 in one row. `anchor` is the left or the middle of the top.
void drawNumber(Stage &stage, const QString &sheetName, const QString &digits, QPoint anchor,
                Qt::Alignment alignment = Qt::AlignLeft)
{
    // A sheet 200 wide has digits 20 wide. Centred on x = 300, "400" starts at 300 - 3 * 20 / 2 =
    // 270, and its "4" is cut from x = 80. `digits` must hold nothing but digits, because their
    // values select the part of the sheet.
    const QImage sheet = stage.load(menuPicture(sheetName));
    const int width = sheet.width() / 10;
    int left = anchor.x() - (alignment == Qt::AlignHCenter ? int(digits.size()) * width / 2 : 0);
    for (const QChar digit : digits) {
        stage.painter().drawImage(left, anchor.y(), sheet, digit.digitValue() * width, 0, width);
        left += width;
    }
}

void drawShadowed(Stage &stage, const QRect &area, const QString &text, int size,
                  Qt::Alignment alignment = Qt::AlignLeft)
{
    // The black copy, one pixel down and right, has to come first so that the white text covers
    // it.
    stage.text(area.translated(1, 1), text, {size, Qt::black, alignment});
    stage.text(area, text, {size, Qt::white, alignment});
}

void drawCommands(Stage &stage, const Variables &plugin)
{
    int entry = 0;
    // Both loops below share this counter: the nine named buttons take places 1 to 9 and the ten
    // custom ones 10 to 19. Adding or reordering a name moves the places of those after it.
    const auto nextPlace = [&] { return plugin.pair(QString("btn_custom_list.%1").arg(++entry)); };
    for (const QString name : {"道具", "技能", "装备", "状态", "队形", "选项", "保存", "游戏结束", "音乐书"})
        stage.centred("menus_button/btn_" + name, nextPlace());
    for (int number = 1; number <= 10; ++number) {
        const QString own = stage.slot("menus_button", "menu_btn_list", number);
        const QString fallback = QString("menus_button/btn_默认%1").arg(number);
        // A custom button whose own picture does not load falls back to the default picture of the
        // same number, so its place is used either way.
        stage.centred(stage.load(own).isNull() ? fallback : own, nextPlace());
    }
    if (plugin.isOn("ComNameVisible")) {
        drawShadowed(stage, {plugin.point("ComName"), QSize(60, 30)}, "物品",
                     plugin.number("ComNameFontSize"), Qt::AlignHCenter);
    }
}

void drawActor(Stage &stage, const Variables &plugin, int number)
{
    const QImage portrait = stage.load(stage.slot("pictures", "menu_act_list", number));
    // A slot without a portrait counts as an empty place, and neither panel nor figures are drawn
    // for it.
    if (portrait.isNull())
        return;

    const QPoint corner = plugin.pair(QString("actor_custom_%1").arg(number));
    // Parts are measured from the actor's own corner, so one set of offsets serves all eight
    // actors.
    const auto at = [&](const QString &part) { return corner + plugin.point(part); };
    stage.painter().drawImage(at("Char"), portrait);
    stage.picture(menuPicture("角色面板"), at("layoutStatus"));
    stage.picture(menuPicture("魔法条"), at("MPMeter"));
    stage.picture(menuPicture("生命条"), at("HPMeter"));
    stage.stateIcon(at("states"));
    drawShadowed(stage, {at("Name"), QSize(70, 26)}, actorName(number), plugin.number("NameFontSize"),
                 Qt::AlignHCenter);
    drawNumber(stage, "生命数值", "400", at("HPNumber"));
    drawNumber(stage, "生命数值", "1400", at("HPNumber2"));
    drawNumber(stage, "魔法数值", "400", at("MPNumber"));
    drawNumber(stage, "魔法数值", "1400", at("MPNumber2"));
    drawNumber(stage, "等级数值", "20", at("LVNumber"));
}

} // namespace

// Buttons, actors and avatars that are hidden have their places far off the screen.
void drawMenu(Stage &stage, const Variables &plugin)
{
    stage.picture(menuPicture("布局"), {});
    // The circle lies above the layout but beneath the texts, buttons and actors that follow.
    if (plugin.isOn("MagicCircleV"))
        stage.centred(menuPicture("魔法圈"), plugin.point("MagicCircle"));
    drawShadowed(stage, {plugin.point("playTimeNumber"), QSize(100, 28)}, "00:00:02",
                 plugin.number("playTimeNumberFontSize"));
    drawNumber(stage, "金钱数值", "999999", plugin.point("GoldNumber"), Qt::AlignHCenter);
    drawCommands(stage, plugin);

    for (int number = 1; number <= 8; ++number)
        drawActor(stage, plugin, number);
    stage.centred("menus_button/btn_道具", plugin.point("ComW"));
    drawShadowed(stage, {plugin.point("location"), QSize(150, 28)}, "地图名称测试",
                 plugin.number("locationFontSize"));
    for (int number = 1; number <= 12; ++number) {
        stage.centred(stage.slot("menus_button", "menu_btn_face_list", number),
                      plugin.pair(QString("char_btn_custom_list.%1").arg(number)));
    }
}

} // namespace game
