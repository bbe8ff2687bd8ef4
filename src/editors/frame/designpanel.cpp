#include "editors/frame/designpanel.h"

#include "controls/pictureswap.h"
#include "core/imagefamily.h"

namespace kiv {

QWidget &addDesignPanel(PropertyPage &page, const ProgramFolder &folder, std::function<void(int)> showPanel)
{
    SettingsBox &box = page.addBox("Container1", "设计面板", designPanelHint);
    OptionGroup &panel = box.options("og1", {}, {"技能类型", "角色选择"});
    panel.setValue(1);
    panel.onEdit([&panel, showPanel = std::move(showPanel)] { showPanel(panel.value()); });
    box.note("（切换当前显示的设计面板）");

    Picture *arrow = swappablePreview(folder, gameImage("menus_actorwindow\\物品界面-界限箭头.png"));
    arrow->setFixedHeight(64);
    box.add(named("技能选择框箭头", arrow));
    box.note("（双击选择图片保存或替换）");
    return *arrow;
}

} // namespace kiv
