#pragma once

#include "core/imagefamily.h"

#include <QStringList>

#include <optional>

namespace kiv {

/// What a screen's layout pack holds besides the pictures on its canvas.
struct PackList {
    QStringList files; ///< stored paths; each must exist
    QList<ImageFamily> families;
    /// The containers on the canvas whose own pictures count as canvas pictures.
    QStringList containers;
    /// False for a screen that packs its list alone.
    bool withCanvasPictures = true;
};

/// Where a picture lands in a pack: its stored path from "test" on. Pictures outside the game have no place.
std::optional<QString> packedPath(const QString &picture);

/// Copies a screen's files into the real folder `target`, each under its packedPath().
///
/// Canvas pictures and slots may be missing. All that can be copied is, and one Failure then names the rest.
void packLayout(const ProgramFolder &folder, const QStringList &canvasPictures, const PackList &list,
                const QString &target);

} // namespace kiv
