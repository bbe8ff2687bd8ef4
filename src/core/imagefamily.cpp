/*
 * Builds picture paths from slot numbers, and finds the filled slots by listing the folder once
 * instead of testing each file.
 */
#include "core/imagefamily.h"

#include <QDir>

namespace kiv {

QString gameImage(const QString &path)
{
    return "test\\www\\img\\" + path;
}

QString ImageFamily::path(int slot) const
{
    return gameImage(QString("%1\\%2.png").arg(folder, name(slot)));
}

QList<int> ImageFamily::filledSlots(const ProgramFolder &programFolder) const
{
    const QStringList files =
        QDir(programFolder.resolve(gameImage(folder))).entryList(QDir::Files, QDir::Unsorted);
    QList<int> filled;
    for (int slot = 1; slot <= slotCount; ++slot) {
        // Case is ignored, so with the stem `a` a file `A1.PNG` fills slot 1.
        if (files.contains(name(slot) + ".png", Qt::CaseInsensitive))
            filled.append(slot);
    }
    return filled;
}

} // namespace kiv
