/*
 * Assembles the editor of the equipment screen. The base class receives the table, record modes,
 * canvas elements, plugin writer and pack list, and the constructor body then puts the elements at
 * their stored places and fills the property pages. The pages look elements up by name, so the
 * canvas has to be built before them.
 */
#include "editors/equip/kivequip.h"

#include "editors/equip/canvas.h"
#include "editors/equip/files.h"
#include "editors/equip/plugin.h"
#include "editors/frame/toggles.h"

namespace kiv {

kivequip::kivequip(WorkingSet &workingSet)
    : ScreenEditor(workingSet, {.form = "kivequip",
                                .caption = "KIVEQUIP",
                                .table = "kiv_equip",
                                .thumbnail = "img\\equip.jpg",
                                .testMap = "data\\装备栏.json",
                                .modes = equip::recordModes(),
                                .elements = equip::elements(),
                                .writePlugins = equip::writePlugins,
                                .pack = equip::packList()})
{
    restorePlaces();

    Element &actorWindow = element("装备角色窗口");
    addChildEditToggle(actorWindow, layoutIn("装备角色窗口"), {&actorWindow.child("装备角色窗口名字")});
    for (const char *window : {"装备选项窗口", "装备槽窗口", "装备列表窗口"})
        addChildEditToggle(element(window), layoutIn(window));

    // Fills page 1, which the base already holds; the calls below add further pages.
    addArrowsBox();
    addHelpPage();
    addCommandPage();
    addActorPage();
    addListPage();
    addSlotPage();
    addPage("角色选择窗口");
}

} // namespace kiv
