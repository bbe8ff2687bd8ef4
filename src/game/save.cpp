/*
 * Draws the save screen in layers, from places, sizes and switches that the plug-in's variables
 * give. The overall picture goes down first, then the help line, the list of saves, the details of
 * one save, its snapshot and last the actor's picture, so a later part covers an earlier one where
 * they overlap. The parts share nothing but the stage and `plugin`, and the details are fixed
 * sample texts.
 */
#include "cursor.h"
#include "party.h"
#include "screens.h"
#include "window.h"

namespace game {
namespace {

constexpr QSize lineSize(236, 28);

QString savePicture(const QString &name)
{
    return "menus_save/存档界面-" + name;
}

/// The game's text colours go by number.
QColor textColour(int number)
{
    // The index is the colour's number, so 0 is white, 6 is gold and 7 is gray. A number outside 0
    // to 7 falls back to white, and so does a missing variable, which reads as 0.
    const QList<QColor> colours{
        Qt::white,       {84, 168, 252}, {244, 104, 104}, {124, 220, 140}, {120, 224, 236},
        {196, 164, 244}, gold,           Qt::gray};
    return colours.value(number, Qt::white);
}

void drawSaves(Stage &stage, const Variables &plugin)
{
    constexpr int filled = 3;
    const Variables list = plugin.in("Sel");
    // With the prefix "Sel", the empty stem reads SelX and SelY, and "_width" reads Sel_width.
    const Window window{.area = {list.point(""), list.size("_width", "_height")},
                        .fontSize = list.number("_FontSize"),
                        .columns = list.number("_col"),
                        .rowHeight = list.number("_itemHeight")};
    const bool onPictures = list.isOn("_change");
    // Loaded once before the loop, because each load reads the file again. When the pictures are
    // off the image is null and drawing it does nothing, so the loop needs no test.
    const QImage ground = onPictures ? stage.load(savePicture("可选对象")) : QImage();
    const int count = plugin.number("MaxData");
    // MaxData may be as large as 100000, but the capacity is at most 100 rows of 100 columns. A
    // missing MaxData reads as 0 and draws no entry.
    for (int index = 0; index < std::min(count, window.capacity()); ++index) {
        stage.painter().drawImage(window.cell(index).topLeft(), ground);
        const QString text = index < filled ? QString("存档 %1").arg(index + 1) : plugin.text("NoData");
        stage.text(window.cell(index), text,
                   {window.fontSize, index < filled ? Qt::white : Qt::gray, Qt::AlignHCenter});
    }
    drawScrollBar(stage, window.area, count > window.capacity());
    if (!onPictures)
        drawOptionFrame(stage, window.cell(0));
    stage.picture(savePicture("选择指针"), window.area.topLeft() + plugin.point("Cursor"));
}

void drawDetails(Stage &stage, const Variables &plugin)
{
    const Window window{.area = {plugin.point("Act"), plugin.size("Act_width", "Act_height")},
                        .fontSize = plugin.number("FontSize")};
    window.drawGround(stage, plugin.isOn("ParBack_visible"), savePicture("角色窗口"),
                      plugin.point("ParBack"));

    // The places of the parts are measured from the window's corner, not from the screen's.
    const auto line = [&](const QString &part) {
        return QRect(window.area.topLeft() + plugin.point(part), lineSize);
    };
    // Word and value share one area: the word starts at its left edge and the value ends at its
    // right.
    const auto writePair = [&](const QRect &area, const QString &word, const QString &value) {
        stage.text(area, word, {window.fontSize, textColour(plugin.number("TextColor"))});
        stage.text(area, value, {window.fontSize, Qt::white, Qt::AlignRight});
    };
    writePair(line("Location"), plugin.text("LocationWord"), "地图名称");
    writePair(line("PlayTime"), plugin.text("PlayTimeWord"), "00:00:08");
    stage.text(line("name"), actorName(), {window.fontSize});
    stage.text(line("level"), "99", {window.fontSize});
    stage.text(line("gold"), "999999", {window.fontSize});

    QList<Parameter> shown = parameters();
    if (plugin.isOn("Par_hpmp_visible"))
        shown += {{"最大HP", 1000}, {"最大MP", 1000}};
    // The parameters fill two columns, row by row. Index 3 gives column 3 % 2 = 1 and row 3 / 2 =
    // 1, so it is moved by one ParS_hor and one ParS.
    for (int index = 0; index < shown.size(); ++index) {
        const QPoint step(index % 2 * plugin.number("ParS_hor"), index / 2 * plugin.number("ParS"));
        writePair(line("Par").translated(step), plugin.isOn("Text_visible") ? shown[index].name : QString(),
                  QString::number(shown[index].value));
    }
}

/// Stands for the picture of the map that a save holds: hills under an evening sky.
void drawSnapshot(QPainter &painter, const QRect &area)
{
    // Everything on the stage shares this painter, so the clip and the transform must be undone
    // before the next picture is drawn.
    painter.save();
    painter.setClipRect(area);
    painter.setPen(Qt::NoPen);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setStops({{0, QColor(52, 78, 140)}, {0.7, QColor(244, 178, 132)}});
    painter.fillRect(area, sky);

    // From here on, the area is the unit square.
    painter.setTransform({qreal(area.width()), 0, 0, qreal(area.height()), qreal(area.x()), qreal(area.y())});
    painter.setBrush(QColor(255, 236, 196));
    painter.drawEllipse(QPointF(0.6, 0.56), 0.08, 0.1);
    painter.setBrush(QColor(78, 92, 124));
    // The centre lies below the area. The hill's top is at 1.1 - 0.48 = 0.62 of the height, and
    // the clip cuts off what hangs over the edges.
    painter.drawEllipse(QPointF(0.85, 1.1), 0.7, 0.48);
    painter.setBrush(QColor(40, 70, 82));
    painter.drawEllipse(QPointF(0.1, 1.2), 0.8, 0.52);
    painter.restore();
}

} // namespace

void drawSave(Stage &stage, const Variables &plugin)
{
    stage.picture(savePicture("整体布局"), {});
    stage.text({plugin.point("Help"), lineSize}, "要保存到哪个位置？");
    drawSaves(stage, plugin);
    drawDetails(stage, plugin);
    drawSnapshot(stage.painter(), {plugin.point("Snap"), plugin.size("Snap_width", "Snap_height")});
    // The slot defaults to 1, so the picture's name comes from the first slot of the list.
    stage.picture(stage.slot("pictures", "menu_save_act_list"), plugin.point("Actor"));
}

} // namespace game
