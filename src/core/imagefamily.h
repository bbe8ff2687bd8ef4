#pragma once

#include "platform/paths.h"

#include <QList>

namespace kiv {

/// The stored path of a game picture: `menus_main\a.png` lies at `test\www\img\menus_main\a.png`.
QString gameImage(const QString &path);

/// Numbered pictures, such as the actors' faces: slot n is the file `stem` + n + ".png".
struct ImageFamily {
    static constexpr int slotCount = 60;

    const char *folder; ///< below the game's picture folder
    const char *stem;

    /// What the plug-ins call the picture in `slot`.
    QString name(int slot) const { return stem + QString::number(slot); }
    QString path(int slot) const;
    /// The slots that have a file, in ascending order.
    QList<int> filledSlots(const ProgramFolder &programFolder) const;
};

} // namespace kiv
