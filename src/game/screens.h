#pragma once

#include "stage.h"

// Each screen is given the variables of its own plug-in, by their names without the common beginning.

namespace game {

void drawMenu(Stage &stage, const Variables &plugin);
void drawItem(Stage &stage, const Variables &plugin);
void drawSkill(Stage &stage, const Variables &plugin);
void drawEquip(Stage &stage, const Variables &plugin);
void drawStatus(Stage &stage, const Variables &plugin);
void drawSave(Stage &stage, const Variables &plugin);

} // namespace game
