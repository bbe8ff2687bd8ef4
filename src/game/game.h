#pragma once

#include <QImage>
#include <QStringList>

namespace game {

struct Still {
    QString title;
    QImage picture;
    QStringList errors; ///< they are written on the picture too
};

/// Runs the plug-ins of the folder `www` and draws the screen that its first map names.
Still play(const QString &www);

} // namespace game
