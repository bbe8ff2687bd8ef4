/*
 * Lists the screens that the hub offers, each with a function that creates its editor only when
 * called.
 */
#include "shell/screens.h"

#include "editors/equip/kivequip.h"
#include "editors/item/kivitem.h"
#include "editors/mainmenu/kivmain.h"
#include "editors/save/kivsave.h"
#include "editors/skill/kivskill.h"
#include "editors/status/kivstatus.h"

namespace kiv {
namespace {

// Gives each editor a function of the same signature, so that the table can hold plain pointers
// whatever type is created.
template <typename Editor>
std::unique_ptr<ScreenEditor> open(WorkingSet &workingSet)
{
    return std::make_unique<Editor>(workingSet);
}

} // namespace

// Built on the first call and kept until the program ends, so references to it stay valid. Its
// order fixes the indices that ScreenChooser reports.
const QList<ScreenChoice> &screenChoices()
{
    static const QList<ScreenChoice> choices = {
        {"kivmain", "主菜单设计", "img\\main.jpg", open<kivmain>},
        {"kivitem", "物品界面设计", "img\\item.jpg", open<kivitem>},
        {"kivskill", "技能界面设计", "img\\skill.jpg", open<kivskill>},
        {"kivequip", "装备界面设计", "img\\equip.jpg", open<kivequip>},
        {"kivstatus", "状态界面设计", "img\\status.jpg", open<kivstatus>},
        {"kivsave", "存档界面设计", "img\\save.jpg", open<kivsave>},
    };
    return choices;
}

} // namespace kiv
