#pragma once

#include "controls/boxes.h"
#include "controls/element.h"

// What a right-click on the canvas switches. None of it is stored.

namespace kiv {

/// A right-click on `window` hides it and shows its layout picture, if `allowed` says so at that moment.
/// A right-click on the picture brings the window back.
void addPartnerToggle(
    Element &window, Element &layoutPicture, std::function<bool()> allowed = [] { return true; });

/// Applies the option that says whether the game draws `layoutPicture`: 1 shows it, 2 leaves `window` alone
/// on the canvas, and any other value changes nothing.
void showLayoutChoice(int option, Element &window, Element &layoutPicture);
/// Applies each click on `choice` like that, and allows the partner toggle while it stands at 1.
void followLayoutChoice(OptionGroup &choice, Element &window, Element &layoutPicture);

/// A right-click on `window`, or on its `layoutPicture` inside it, switches between two modes. With its
/// border the window is dragged as a whole; without, the picture and `otherChildren` take the pointer
/// themselves.
void addChildEditToggle(Element &window, Element &layoutPicture, const QList<Element *> &otherChildren = {});

} // namespace kiv
