/*
 * Puts a two-way switch and an arrow preview in one box and forwards edits of the switch to a
 * callback.
 */
#include "editors/frame/designpanel.h"

#include "editors/frame/actorboxes.h"

namespace kiv {

QWidget &addDesignPanel(PropertyPage &page, const ProgramFolder &folder, std::function<void(int)> showPanel)
{
    SettingsBox &box = page.addBox("Container1", "设计面板", designPanelHint);
    OptionGroup &panel = box.options("og1", {}, {"技能类型", "角色选择"});
    // Preset before onEdit is connected, so this cannot reach showPanel.
    panel.setValue(1);
    panel.onEdit([&panel, showPanel = std::move(showPanel)] { showPanel(panel.value()); });
    box.note("（切换当前显示的设计面板）");
    return addSelectionArrow(box, folder, "技能选择框箭头");
}

} // namespace kiv
