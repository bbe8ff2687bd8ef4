/*
 * Draws the status screen: the overall picture, the texts, the meters, the radar chart of the
 * parameters and the actor's bust. The places come from the plug-in's variables and the texts are
 * mostly fixed samples. The radar turns each value into a share of its radius, then joins the ends
 * of the spokes into one filled outline.
 */
#include "party.h"
#include "screens.h"

#include <QLineF>

namespace game {
namespace {

QString statusPicture(const QString &name)
{
    return "menus_status/状态界面-" + name;
}

/// A meter's picture holds three frames side by side.
void drawMeter(Stage &stage, const QString &name, QPoint corner)
{
    const QImage strip = stage.load(statusPicture(name));
    // Only the leftmost frame is drawn: of a strip 600 wide, the first 200 pixels.
    stage.painter().drawImage(corner, strip, {0, 0, strip.width() / 3, strip.height()});
}

/// Reads "rgba(255,0,0,0.5)".
QColor colourOf(const QString &text)
{
    // The sample text leaves the four parts 255, 0, 0 and 0.5, which become 1, 0, 0 and 0.5. A
    // missing part counts as 0, so an empty text gives a fully transparent colour.
    const QStringList parts = text.section('(', 1).remove(')').split(',');
    const auto part = [&](int index, float full) {
        return qBound(0.0F, parts.value(index).toFloat() / full, 1.0F);
    };
    return QColor::fromRgbF(part(0, 255), part(1, 255), part(2, 255), part(3, 1));
}

/// One spoke for each axis that is switched on, clockwise from the top. A value that its ratio
/// brings to 100 reaches the radius.
void drawRadar(Stage &stage, const Variables &radar)
{
    // The values must stand in the order of the axis names below: these two are for hp and mp, and
    // parameters() supplies the other six, from attack to luck.
    QList<int> values{1400, 280};
    for (const Parameter &parameter : parameters())
        values.append(parameter.value);
    QList<double> spokes;
    for (int index = 0; const QString axis : {"hp", "mp", "atk", "def", "mat", "mdf", "agi", "luk"}) {
        // The index moves on even for an axis that is off, or the later axes would take the wrong
        // values. A value of 1400 with a ratio of 0.05 gives 70, and so a spoke of 0.7.
        const double length = values[index++] * radar.real(axis + "_value");
        if (radar.isOn(axis))
            spokes.append(std::clamp(length / 100, 0.0, 1.0));
    }

    const QPoint centre = radar.point("pos_x", "pos_y");
    stage.centred(statusPicture("雷达图"), centre);

    const int radius = radar.number("size");
    QPolygonF outline;
    // Qt measures angles counter-clockwise from the right, so 90 points up and subtracting turns
    // clockwise. The outline's size is the number of the spoke being added: with eight spokes, the
    // second lies at 90 - 45 = 45 degrees. Without spokes the loop does not run, so nothing is
    // divided by 0.
    for (const double spoke : std::as_const(spokes))
        outline.append(
            centre +
            QLineF::fromPolar(spoke * radius, 90 - 360 * qreal(outline.size()) / qreal(spokes.size())).p2());
    const QColor rim = colourOf(radar.text("color_2"));
    QRadialGradient fill(centre, radius);
    fill.setStops({{0, colourOf(radar.text("color_1"))}, {1, rim}});
    stage.painter().setPen(QPen(rim, 1.5));
    stage.painter().setBrush(fill);
    stage.painter().drawPolygon(outline);
}

} // namespace

void drawStatus(Stage &stage, const Variables &plugin)
{
    const auto write = [&](const QString &name, const QString &text, QPoint inset = {}) {
        stage.text({plugin.point(name) + inset, QSize(0, 28)}, text);
    };
    stage.picture(statusPicture("整体布局"), {});
    write("Profile", "出身边境小镇的青年剑士，为了寻找失踪的父亲而踏上旅途。", {4, 1});
    write("Level", "20");
    write("Exp", "40899");
    write("NExp", "6262");
    write("Weapon", "长剑");
    write("Shield", "盾牌");
    write("Helmet", "羽毛帽");
    write("Armor", "皮布衣");
    write("Acc", "力量戒指");
    write("ActorName", actorName());
    write("Class", "勇者");
    stage.stateIcon(plugin.point("States"));
    write("HPNumber", "400  /  1400");
    write("MPNumber", "280  /     280");
    write("TPNumber", "100");
    drawMeter(stage, "怒气条", plugin.point("MeterTP"));
    drawMeter(stage, "魔法条", plugin.point("MeterMP"));
    drawMeter(stage, "生命条", plugin.point("MeterHP"));
    drawRadar(stage, plugin.in("ra_"));
    stage.picture(stage.slot("pictures", "menu_status_bust_list"), plugin.point("Bust"));
    // The names must keep the order of parameters(), which has to hold at least six entries.
    for (int index = 0; const QString name : {"ATK", "DEF", "MAT", "MDF", "AGI", "LUK"})
        write(name + "Number", QString::number(parameters().at(index++).value));
}

} // namespace game
