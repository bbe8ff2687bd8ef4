/*
 * Lists subfolders level by level with a queue, so that nearer folders come before deeper ones.
 */
#include "core/getallpath.h"

#include <QDir>
#include <QQueue>

namespace kiv {

QString GetAllPath(const ProgramFolder &folder, const QString &root)
{
    const QDir top(folder.resolve(QString(root).replace('\\', '/')));
    QStringList found;
    QQueue<QString> unsearched;
    unsearched.enqueue(top.path());
    while (!unsearched.isEmpty()) {
        const QFileInfoList entries = QDir(unsearched.dequeue()).entryInfoList(QDir::Dirs);
        for (const QFileInfo &entry : entries) {
            // This also drops "." and "..", which QDir::Dirs includes; following them would repeat
            // folders without end and climb above the root.
            if (entry.fileName().contains('.'))
                continue;
            found.append(top.relativeFilePath(entry.filePath()).replace('/', '\\'));
            if (!entry.isSymLink())
                unsearched.enqueue(entry.filePath());
        }
    }
    return found.join(',');
}

} // namespace kiv
