#pragma once

#include "controls/element.h"

// The movable picture that a form adds at run time, one for each record of a table. It comes in two kinds.

namespace kiv::moveimage {

/// The button of a custom item category: it stores its centre when it moves, and a click shows page 6.
inline ElementDef pwk_putong(const QString &name, const QString &path, QPoint at)
{
    return {.name = name,
            .look = picture(path),
            .at = at,
            .modes = {"c-全中点2", "c-全中点", "c-全中点"},
            .page = 6,
            .swap = Swap::ClassForm};
}

} // namespace kiv::moveimage

namespace kiv {

/// A plain picture, which stores its corner on every pointer event while the layout is unlocked.
inline ElementDef pwk_putong(const QString &name, const QString &path, QPoint at)
{
    return {.name = name,
            .look = picture(path),
            .at = at,
            .modes = {"普通-S", "普通-S"},
            .swap = Swap::ClassForm};
}

} // namespace kiv
