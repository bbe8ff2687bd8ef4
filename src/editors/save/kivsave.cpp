/*
 * Assembles the editor of the save screen. The constructor hands ScreenEditor the table, canvas,
 * plug-in writer and pack list, then restores places, adds the settings pages and attaches the
 * mouse actions.
 */
#include "editors/save/kivsave.h"

#include "editors/frame/toggles.h"
#include "editors/save/canvas.h"
#include "editors/save/files.h"
#include "editors/save/plugin.h"

namespace kiv {
namespace {

void addBorderFlip(Element &element)
{
    // Captures the element that the parameter refers to, so the handler stays usable after this
    // function returns, as long as the element lives.
    const auto flip = [&element] { element.setBorder(!element.hasBorder()); };
    onClick(&element, flip, Qt::RightButton);
}

} // namespace

kivsave::kivsave(WorkingSet &workingSet)
    : ScreenEditor(workingSet, {.form = "kivsave",
                                .caption = "KIVSAVE",
                                .table = "kiv_save",
                                .thumbnail = "img\\save.jpg",
                                .testMap = "data\\存档栏.json",
                                .modes = save::recordModes(),
                                .elements = save::elements(),
                                .writePlugins = save::writePlugins,
                                .pack = save::packList(),
                                .keysResizeStoredSizes = true})
{
    restorePlaces();
    // The five calls add pages 2 to 6 in the order that the canvas elements' `page` values expect,
    // from the save list to the bust.
    addSaveListPage();
    addSnapshotPage();
    addActorWindowPage();
    addParameterPage();
    addBustPage();

    Element &saveList = element("存档选择窗口");
    Element &actorWindow = element("存档角色窗口");
    addBorderFlip(saveList);
    addBorderFlip(saveList.child("存档选择窗口指针"));
    addBorderFlip(actorWindow.child("存档角色窗口能力"));
    addChildEditToggle(actorWindow, actorWindow.child("存档角色窗口背景"));
}

void kivsave::生成字段() const
{
    for (const Element *part : elementsIn(element("存档选择窗口"))) {
        // The binding must name all members of the fields structure in their order, so a new
        // member there needs a change here.
        const auto [record, x, y, left, top, width, height] = fieldsOf(*part);
        record.table().addNumberFields({x, y, left, top, width, height});
    }
}

} // namespace kiv
