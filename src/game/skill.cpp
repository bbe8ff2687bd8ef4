/*
 * Draws the skill screen: the overall picture, the list of skills, the help line, the actor's
 * window, the status box and then either the window of skill types or the selection boxes. The
 * plug-in's variables give the places and switches, while the skills and figures are fixed
 * samples. Each window is described by a Window, which lays out its own entries.
 */
#include "cursor.h"
#include "party.h"
#include "screens.h"
#include "window.h"

namespace game {
namespace {

QString skillPicture(const QString &name)
{
    return "menus_skill/技能界面-" + name;
}

void drawSkills(Stage &stage, const Variables &plugin)
{
    const Variables list = plugin.in("ItemWindow");
    // The x of this window is an offset from the centred position, unlike that of the type window,
    // which is measured from the screen's left edge. The row height is not set here, so it stays
    // at 36.
    const Window window{.area = fromMiddle(stage, list.point(""), list.size("Width", "Height")),
                        .fontSize = list.number("_fontsize"),
                        .columns = list.number("_col")};
    window.drawGround(stage, plugin.isOn("Wlayout_visible"), skillPicture("技能窗口"),
                      plugin.point("Wlayout"));
    window.drawList(stage, {{"雷电术", "8"},
                            {"火球术", "6"},
                            {"冰霜箭", "6"},
                            {"治愈术", "5"},
                            {"净化", "4"},
                            {"疾风步", "10"},
                            {"守护之光", "14"},
                            {"沉睡咒", "7"},
                            {"流星雨", "32"}});
    drawCursor(stage, window.cell(0));
}

void drawTypes(Stage &stage, const Variables &plugin)
{
    const Variables types = plugin.in("TypeWindow");
    const Window window{.area = {types.point(""), types.size("Width", "Height")},
                        .fontSize = types.number("_fontsize"),
                        .columns = types.number("_col")};
    window.drawGround(stage, plugin.isOn("Tlayout_visible"), skillPicture("类型窗口"),
                      plugin.point("Tlayout"));
    // These entries have no figure, so nothing is written at the right.
    window.drawList(stage, {{"魔法"}, {"必杀技"}});
}

void drawStatusBox(Stage &stage, const Variables &box)
{
    // The parts are measured from the box's own corner. With the prefix "AS_", the part "Face"
    // lies at AS_X + AS_FaceX and AS_Y + AS_FaceY.
    const auto at = [&](const QString &part) { return box.point("") + box.point(part); };
    const auto write = [&](const QString &part, const QString &text) {
        // The area needs no width, since the text starts at its left edge and may run over the
        // right one.
        stage.text({at(part), QSize(0, 28)}, text, {box.number("ParFontSize")});
    };
    stage.picture(skillPicture("角色框"), box.point(""));
    stage.picture(skillPicture("角色框生命条"), at("MeterHP"));
    stage.picture(skillPicture("角色框魔法条"), at("MeterMP"));
    stage.stateIcon(at("States"));
    // The face comes after the frame and the meters, so it covers them where they overlap.
    stage.picture(stage.slot("menus_skill", "menu_Skill_as_face_list"), at("Face"));
    write("hp_", "999");
    write("mp_", "999");
    write("name_", actorName());
}

} // namespace

void drawSkill(Stage &stage, const Variables &plugin)
{
    stage.picture(skillPicture("整体布局"), {});
    drawSkills(stage, plugin);
    drawHelp(stage, plugin.point("HelpWindow"), "召来落雷，对一名敌人造成雷属性伤害。");
    drawActorWindow(stage, plugin, "menu_Skill_face_list");
    drawStatusBox(stage, plugin.in("AS_"));
    if (plugin.isOn("TypeWindow_visible"))
        drawTypes(stage, plugin);
    else
        drawSelectionBoxes(stage, plugin);
}

} // namespace game
