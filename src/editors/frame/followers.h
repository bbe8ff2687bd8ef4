#pragma once

#include "controls/element.h"

// Elements that are measured from an owner beside them on the canvas, which carries them along.

namespace kiv {

/// A piece that the game draws on one of its actor panels.
inline ElementDef follower(const QString &name, Look look, int page = 0, std::optional<Swap> swap = {})
{
    return {.name = name,
            .look = std::move(look),
            .modes = {"内嵌ok", "内嵌", "内嵌"},
            .grip = 1,
            .page = page,
            .swap = swap};
}

/// The same for a box around the sample text `textName`.
inline ElementDef textFollower(const QString &name, const QString &textName, const Look &text, int page = 0)
{
    ElementDef box = follower(name, container(text.size), page);
    box.children = {{.name = textName, .look = text}};
    return box;
}

/// The picture that the game draws behind a window. Merely hovering stores it.
inline ElementDef layoutPartner(const QString &name, Look look, int page)
{
    return {.name = name,
            .look = std::move(look),
            .modes = {"零点", "零点"},
            .keysResize = true,
            .page = page,
            .swap = Swap::Scratch};
}

} // namespace kiv
