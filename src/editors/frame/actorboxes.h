#pragma once

#include "controls/slotpicker.h"
#include "editors/frame/propertypage.h"

// The settings that the screens with an actor window have in common.

namespace kiv {

/// Adds the box that fills the slots of `faces`. Whichever is filled, `onCanvas` then shows its own file
/// anew; if that has been deleted, it keeps its picture.
SlotPicker &addFaceBox(PropertyPage &page, const ImageFamily &faces, Picture &onCanvas);

/// Adds a preview of the arrow beside the selection boxes, which a double-click swaps.
Picture &addSelectionArrow(SettingsBox &box, const ProgramFolder &folder, const QString &name);

} // namespace kiv
