#include "editors/frame/toggles.h"

namespace kiv {

void addPartnerToggle(Element &window, Element &layoutPicture, std::function<bool()> allowed)
{
    const auto showPicture = [&window, &layoutPicture, allowed = std::move(allowed)] {
        if (allowed()) {
            window.hide();
            layoutPicture.show();
        }
    };
    onClick(&window, showPicture, Qt::RightButton);
    onClick(
        &layoutPicture, [&window] { window.show(); }, Qt::RightButton);
}

void showLayoutChoice(int option, Element &window, Element &layoutPicture)
{
    if (option == 1) {
        layoutPicture.show();
    } else if (option == 2) {
        layoutPicture.hide();
        // Without the picture, nothing else could bring back a window that a right-click has hidden.
        window.show();
    }
}

void followLayoutChoice(OptionGroup &choice, Element &window, Element &layoutPicture)
{
    choice.onEdit([&] { showLayoutChoice(choice.value(), window, layoutPicture); });
    addPartnerToggle(window, layoutPicture, [&choice] { return choice.value() == 1; });
}

void addChildEditToggle(Element &window, Element &layoutPicture, const QList<Element *> &otherChildren)
{
    const auto toggle = [&window, children = otherChildren + QList{&layoutPicture}] {
        const bool toChildMode = window.hasBorder();
        window.setBorder(!toChildMode);
        for (Element *child : children)
            child->setTakesPointer(toChildMode);
    };
    onClick(&window, toggle, Qt::RightButton);
    onClick(&layoutPicture, toggle, Qt::RightButton);
    // The click disables the picture, which would hand it on to the window for a second toggle.
    layoutPicture.setAttribute(Qt::WA_NoMousePropagation);
}

} // namespace kiv
