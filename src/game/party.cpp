/*
 * Supplies the sample party and draws the parts that show it: the selection boxes and the actor
 * window. Names and parameters are fixed here, so screens that use them agree. Both drawing
 * functions take a corner from the plug-in's variables and measure their parts from it.
 */
#include "party.h"

namespace game {
namespace {

constexpr QSize nameSize(96, 28);
constexpr QSize numberSize(40, 22);

QString partyPicture(const QString &name)
{
    return "menus_actorwindow/物品界面-" + name;
}

void drawSelectionBox(Stage &stage, const Variables &party, QPoint corner, int member)
{
    const Ink ink{party.number("FontSize")};
    // The frame comes first, then the meters, then the state icon and texts over them.
    stage.picture(partyPicture("选择框"), corner);
    stage.picture(partyPicture("生命条"), corner + party.point("HPMeter"));
    stage.picture(partyPicture("魔法条"), corner + party.point("MPMeter"));
    stage.stateIcon(corner + party.point("Status"));
    stage.text({corner + party.point("HPNumber"), numberSize}, "999", ink);
    stage.text({corner + party.point("MPNumber"), numberSize}, "999", ink);
    stage.text({corner + party.point("Name"), nameSize}, actorName(member), ink);
}

} // namespace

QString actorName(int number)
{
    // Numbers count from 1, so 1 gives "拉尔夫". A number outside 1 to 8 gives an empty string
    // instead of reading past the list.
    return QStringList{"拉尔夫", "艾琳", "露娜", "米娅", "雷恩", "索菲", "巴德", "希娅"}.value(number - 1);
}

QList<Parameter> parameters()
{
    // The order matters: the equipment screen matches its list of changes with these six by
    // position.
    return {{"攻击力", 86}, {"防御力", 72}, {"魔法攻击", 48}, {"魔法防御", 55}, {"敏捷", 78}, {"幸运", 60}};
}

void drawSelectionBoxes(Stage &stage, const Variables &plugin)
{
    const Variables party = plugin.in("Party");
    // The box of member 1 is drawn last and covers the other two wherever they overlap.
    drawSelectionBox(stage, party, party.point("X_last", "Y_last"), 4);
    drawSelectionBox(stage, party, party.point("X_next", "Y_next"), 2);
    drawSelectionBox(stage, party, party.point(""), 1);
}

void drawActorWindow(Stage &stage, const Variables &plugin, const QString &faces)
{
    const Variables actor = plugin.in("Actor");
    const QPoint corner = actor.point("Win");
    const Ink ink{actor.number("ParFontSize")};
    stage.picture(partyPicture("角色窗口"), corner + actor.point("Winlayout_"));
    stage.picture(stage.slot("menus_actorwindow", faces), corner + actor.point("Face"));
    stage.stateIcon(corner + actor.point("States"));
    stage.text({corner + actor.point("_Name"), nameSize}, actorName(), ink);

    int index = 0;
    for (const Parameter &parameter : parameters()) {
        // Fills two columns row by row: index 3 stands one Par_hor to the right and one Par_ver
        // down, index 4 at the left, two Par_ver down.
        const QPoint step(index % 2 * actor.number("Par_hor"), index / 2 * actor.number("Par_ver"));
        stage.text({corner + actor.point("Par") + step, numberSize}, QString::number(parameter.value), ink);
        ++index;
    }
}

} // namespace game
