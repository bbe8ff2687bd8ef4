#include "editors/frame/toggles.h"

#include "controls/widgets.h"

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
