#pragma once

#include "core/pack.h"
#include "core/workingset.h"
#include "editors/frame/recordmode.h"

namespace kiv {

/// All that tells one editor from another, except for its property pages.
struct Screen {
    QString form;      ///< "kivitem"
    QString caption;   ///< "KIVITEM"
    QString table;     ///< "kiv_item"
    QString thumbnail; ///< "img\item.jpg"
    QString testMap;   ///< "data\物品栏.json"; without one the game starts on the map that it has
    RecordModes modes;
    std::vector<ElementDef> elements; ///< back to front
    void (*writePlugins)(WorkingSet &) = nullptr;
    PackList pack;

    /// Shift with an arrow key also resizes every element whose table has size fields for it.
    bool keysResizeStoredSizes = false;
    /// An element whose fields the table lacks stores nothing, and that is no failure.
    bool fieldsOptional = false;
    /// The hub opens this form: closing it returns there, and the page keys work.
    bool openedByHub = true;
    bool takesKeys = true;
    /// The size of the canvas, if it is not the game's resolution.
    QSize canvasSize;
};

} // namespace kiv
