/*
 * Assembles the skill screen's editor from its canvas, plugin writer and file list, then builds
 * the property pages and applies the stored layout. Two stored choices decide what the canvas
 * shows: whether the type window is used, and whether a window has its layout picture.
 */
#include "editors/skill/kivskill.h"

#include "editors/frame/designpanel.h"
#include "editors/frame/toggles.h"
#include "editors/skill/canvas.h"
#include "editors/skill/files.h"
#include "editors/skill/plugin.h"

namespace kiv {
namespace {

Screen skillScreen()
{
    return {
        .form = "kivskill",
        .caption = "KIVSKILL",
        .table = "kiv_skill",
        .thumbnail = skill::thumbnail,
        .testMap = "data\\技能栏.json",
        .modes = skill::recordModes(),
        .elements = skill::elements(),
        .writePlugins = skill::writePlugins,
        .pack = skill::packList(),
    };
}

} // namespace

kivskill::kivskill(WorkingSet &workingSet) : ScreenEditor(workingSet, skillScreen())
{
    addDesignPanel(page(1), folder(), [this](int option) { showPanel(option); });
    addSkillWindowPage();
    addTypeWindowPage();
    addStatusBoxPage();
    addActorWindowPage();
    // Adds an empty page as number 6, so that the selection page becomes 7, the page number its
    // boxes carry in elements().
    addPage({});
    addSelectionPage();
    loadLayout();
}

void kivskill::loadLayout()
{
    const auto showLayoutPicture = [this](const QString &window) {
        showLayoutChoice(design().integer(window + "布局hide"), element(window), element(window + "布局"));
    };
    restorePlaces();
    showLayoutPicture("技能窗口");
    showPanel(design().integer("是否使用类型窗口布局"));
    // Has to follow showPanel(), which for option 1 shows the type window's layout picture
    // whatever the layout choice says.
    showLayoutPicture("技能类型窗口");
}

void kivskill::showPanel(int option)
{
    // Another value, such as 0, leaves visibility as it was.
    if (option != 1 && option != 2)
        return;
    setShown({"技能类型窗口", "技能类型窗口布局"}, option == 1);
    setShown({"技能上一个选择框", "技能下一个选择框", "技能隐藏选择框"}, option == 2);
    // The empty suffix stands for the box itself.
    for (const char *part : {"", "名字", "状态", "血条", "蓝条", "生命", "魔法"})
        element(QString("技能当前选择框") + part).setVisible(option == 2);
}

} // namespace kiv
