/*
 * Writes a picture through a QSaveFile, which puts the file under its final name only on commit. A
 * failure before that throws and leaves an earlier file of that name as it was.
 */
#include "output.h"

#include <QImageWriter>
#include <QSaveFile>

#include <stdexcept>

namespace art {

void Output::save(const QString &path, const QImage &image) const
{
    const QFileInfo target(m_folder.filePath(path));
    const auto failure = [&](const QString &reason) {
        return std::runtime_error(QString("cannot save %1: %2").arg(target.filePath(), reason).toStdString());
    };

    if (!QDir().mkpath(target.path()))
        throw failure("its folder cannot be made");
    QSaveFile file(target.filePath());
    if (!file.open(QIODevice::WriteOnly))
        throw failure(file.errorString());
    // The suffix is passed as the format because the writer sees only a device.
    QImageWriter writer(&file, target.suffix().toLatin1());
    if (target.suffix() == "jpg")
        writer.setQuality(92);
    if (!writer.write(image))
        throw failure(writer.errorString());
    if (!file.commit())
        throw failure(file.errorString());
}

} // namespace art
