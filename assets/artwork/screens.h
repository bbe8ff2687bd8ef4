#pragma once

#include "output.h"

namespace art {

/// The editor's own pictures: logo, icon, placeholders and samples.
void drawProgramPictures(const Output &output);
/// What all screens of the game share: cursor, option frame, scroll bar and the default layers.
void drawSharedPictures(const Output &output);

void drawMainMenuScreen(const Output &output);
void drawItemScreen(const Output &output);
void drawEquipScreen(const Output &output);
void drawSkillScreen(const Output &output);
void drawStatusScreen(const Output &output);
void drawBattleScreen(const Output &output);
void drawSaveScreen(const Output &output);

} // namespace art
