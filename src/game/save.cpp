#include "party.h"
#include "screens.h"
#include "window.h"

namespace game {

void drawSave(Stage &stage, const Variables &plugin)
{
    stage.picture("menus_save/存档界面-整体布局", {});
    stage.picture(stage.slot("pictures", "menu_save_act_list"), plugin.point("Actor"));
}

} // namespace game
