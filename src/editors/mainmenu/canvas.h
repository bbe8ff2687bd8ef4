#pragma once

#include "editors/frame/screen.h"

namespace kiv::mainmenu {

enum Page { ToolPage = 1, WindowPage, AvatarPage, ButtonPage, CirclePage, SheetPage, OffsetPage };

/// The main menu's record modes, elements and files.
Screen screen();

} // namespace kiv::mainmenu
