#pragma once

#include "core/imagefamily.h"

#include <QStringList>

#include <variant>

// What the whole-design export copies besides the pictures that it finds on the canvases.

namespace kiv {

struct ExportedScreen {
    QString form; ///< the editor whose canvas is read; empty if none is
    QString caption;
    /// Stored paths of files that must exist, and families, in the order in which they are copied.
    QList<std::variant<QString, ImageFamily>> extras;
};

QList<ExportedScreen> exportedScreens();

/// The stored paths of the fourteen plug-in files.
QStringList exportedPlugins();
/// The stored paths of the pictures of the cursor, the option frame and the scroll bar.
QStringList exportedSystemPictures();

} // namespace kiv
