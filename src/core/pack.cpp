/*
 * Gathers a screen's pictures into one list and copies each to its place below `target`. Canvas
 * pictures that don't exist are dropped beforehand, whereas a missing file from `list.files`
 * reaches the copy and counts as a failure.
 */
#include "core/pack.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/table.h"

namespace kiv {

std::optional<QString> packedPath(const QString &picture)
{
    const QString path = trimBlanks(picture).replace('/', '\\');
    // Only the folder part is searched, so a file merely called `test.png` has no place.
    // `D:\kiv\test\www\a.png` becomes `test\www\a.png`.
    const qsizetype start = folderOf(path).indexOf("test", 0, Qt::CaseInsensitive);
    // A path comes from a table, and must not lead out of the pack.
    if (start < 0 || path.split('\\').contains(".."))
        return std::nullopt;
    return path.mid(start);
}

void packLayout(const ProgramFolder &folder, const QStringList &canvasPictures, const PackList &list,
                const QString &target)
{
    QStringList files;
    for (const QString &picture : canvasPictures) {
        if (list.withCanvasPictures && folder.hasFile(picture))
            files.append(picture);
    }
    for (const ImageFamily &family : list.families) {
        for (const int slot : family.filledSlots(folder))
            files.append(family.path(slot));
    }
    files += list.files;
    // A picture may be both on the canvas and in the list.
    files.removeDuplicates();

    const ProgramFolder pack(target);
    Failures failures;
    for (const QString &file : std::as_const(files)) {
        if (const auto packed = packedPath(file))
            failures.collect([&] { myFll::CopyFiles(folder, file, pack.resolve(*packed)); });
    }
    failures.throwIfAny();
}

} // namespace kiv
