/*
 * Builds the battle editor from a screen description and the shared suffix editor. The constructor
 * first sizes and links the canvas elements, then adds the switches and portrait lists, and last
 * the button that generates table fields. Gauges show a single frame of their sheet, and are cut
 * again whenever their picture is swapped.
 */
#include "editors/battle/kivbattle.h"

#include "editors/battle/canvas.h"
#include "editors/frame/statusbar.h"
#include "editors/frame/toggles.h"

#include <QPushButton>

namespace kiv {
namespace {

Screen battleScreen()
{
    return {
        .form = "kivbattle",
        .caption = "kiv战斗界面",
        .thumbnail = "img\\battle.jpg",
        .testMap = "即时制战斗.json",
        .modes = {{"立绘", {Reference::BottomCentre, Stores::PlaceAndSize}},
                  {"角色背景", {Reference::BottomRight, Stores::PlaceAndSize}}},
        .elements = battle::elements(),
    };
}

/// Sizes `element` to one frame of the sheet that it, or its child, shows.
void cutToFrame(Element &element, int columns, int rows)
{
    const QString &child = element.definition().swapChild;
    const QSize sheet = (child.isEmpty() ? element : element.child(child)).image().size();
    // A 120 by 80 sheet with 3 columns and 2 rows gives a 40 by 40 box. The lower limit of one
    // pixel matters when a sheet has fewer pixels than frames in a direction; without an image the
    // element keeps its size.
    if (!sheet.isEmpty())
        element.resize(QSize(sheet.width() / columns, sheet.height() / rows).expandedTo({1, 1}));
}

void showOneFrame(Element &gauge, int columns, int rows)
{
    // The first cut serves the picture already loaded. Later ones are needed because a new sheet
    // may have another size.
    cutToFrame(gauge, columns, rows);
    QObject::connect(&gauge, &Element::swapped, [=, &gauge] { cutToFrame(gauge, columns, rows); });
}

} // namespace

kivbattle::kivbattle(WorkingSet &workingSet) : SuffixEditor(workingSet, battleScreen(), "角色头像立绘")
{
    // The switches must come before the portrait lists, which add their own options to the box
    // that addSwitches returns.
    setUpCanvas();
    addPortraitPickers(addSwitches());
    addFieldsButton();
}

void kivbattle::setUpCanvas()
{
    // These two are declared without a size and take that of the canvas.
    element("战斗背景图").resize(cr1().size());
    element("战斗边框图").resize(cr1().size());
    onClick(&cr1(), [this] { showPage(1); });

    for (const QString window : {"战斗物品窗口", "战斗帮助窗口", "战斗技能窗口"})
        addPartnerToggle(element(window), element(window + "布局"));

    showOneFrame(element("角色面板_角色ATB条"), 1, 4);
    for (const char *gauge : {"角色面板_角色怒气条", "角色面板_角色魔法条", "角色面板_角色生命条"})
        showOneFrame(element(gauge), 3, 2);
    // The shipped state picture is a single icon, which the other editors show whole.
    Element &states = element("角色面板_状态");
    // No cut is made at the start, so the icon stays whole until a swap; a new 32 by 128 sheet
    // then shows as 32 by 32.
    connect(&states, &Element::swapped, [&states] { cutToFrame(states, 1, 4); });
}

void kivbattle::addFieldsButton()
{
    // The status bar keeps this many pixels free on its right. On a form 1000 wide the button
    // spans 910 to 990, with 10 pixels on either side.
    constexpr int room = 100;
    QPushButton *generate =
        button("Command2", "生成字段", [this] { 生成字段(workingSet().table("kiv_battle")); });
    generate->setParent(this);
    generate->setFocusPolicy(Qt::NoFocus);
    pf2().setContentsMargins(0, 0, room, 0);
    generate->setGeometry(width() - room + 10, pf2().y() + 16, room - 20, 32);
}

} // namespace kiv
