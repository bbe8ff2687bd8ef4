/*
 * Replaces a picture file of the program by one that the user picks, and keeps the old one as the
 * Swap value asks. swapPicture() gets the choice and hands it to replacePicture(), which checks
 * the new content, copies the old file aside, writes, and then files the copy as the backup.
 * Afterwards the previews in the same window are reloaded.
 */
#include "controls/pictureswap.h"

#include "controls/dialogs.h"
#include "controls/widgets.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>

namespace kiv {

QByteArray readPickedPicture(const QString &realPath)
{
    constexpr qint64 largestFile = qint64(64) << 20;
    constexpr qint64 mostPixels = qint64(8192) * 4096;
    constexpr int longestSide = 16384;
    constexpr auto step = "无法使用图片";

    if (QFileInfo(realPath).size() > largestFile)
        throw Failure(step, realPath, "文件过大（超过 64 MB）");
    QByteArray content = readFile(realPath);
    QBuffer buffer(&content);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // A picture of 16384×2048 just meets both limits. An unreadable header gives -1×-1, whose
    // product of 1 passes here, so that read() below reports it as no picture.
    if (qint64(size.width()) * size.height() > mostPixels ||
        std::max(size.width(), size.height()) > longestSide)
        throw Failure(step, realPath, QString("图片过大（%1×%2）").arg(size.width()).arg(size.height()));
    if (reader.read().isNull())
        throw Failure(step, realPath, "这个文件不是图片，或者已经损坏");
    return content;
}

void replacePicture(const ProgramFolder &folder, const QString &path, const QString &chosen, Swap swap)
{
    // The content is checked and held in memory before any file changes, so a refused picture
    // leaves everything as it was.
    const QByteArray content = readPickedPicture(chosen);
    const QFileInfo file(folder.locate(path));
    if (file.canonicalFilePath() == QFileInfo(chosen).canonicalFilePath())
        return;

    const QString scratchFolder = "img\\123";
    const QString scratch = scratchFolder + "\\temp123" + extensionOf(path);
    const QString mark = swap == Swap::Restorable ? "（备份）" : "(备份)";
    const QString backup = "img\\temp\\" + stemOf(path) + mark + '.' + extensionOf(path);
    // A missing file leaves nothing to keep, whatever the mode.
    const bool keepsOld = file.isFile() && swap != Swap::Discard;
    const bool backsUp = keepsOld && swap != Swap::NoBackup;

    // The old picture waits in the scratch folder, because the chosen file may be the backup itself.
    if (backsUp)
        makeFolder(folder.resolve(folderOf(backup)));
    if (keepsOld)
        myFll::CopyFiles(folder, file.filePath(), scratch);
    makeFolder(file.path());
    writeFile(file.filePath(), content);
    // This follows the write, so that an exception from writeFile() leaves the earlier backup
    // alone.
    if (backsUp)
        myFll::MoveFiles(folder, scratch, backup);
    // The scratch folder holds the old picture until the move above, so it can go only now.
    if (swap == Swap::ClassForm)
        myFll::DeleteFiles(folder, scratchFolder);
}

bool swapPicture(QWidget *widget, const ProgramFolder &folder, const QString &path, Swap swap)
{
    const auto chosen = pickPng(widget);
    if (!chosen)
        return false;

    // Even a swap that fails at its last step has replaced the file.
    const auto showFile = qScopeGuard([&] {
        for (Picture *picture : widget->window()->findChildren<Picture *>()) {
            if (picture->path().compare(path, Qt::CaseInsensitive) == 0)
                picture->reload();
        }
    });
    replacePicture(folder, path, *chosen, swap);
    return true;
}

Picture *swappablePreview(const ProgramFolder &folder, const QString &path, Swap swap)
{
    auto *preview = new Picture(folder, Picture::Fit::Preview);
    preview->setPath(path);
    preview->setCursor(Qt::PointingHandCursor);
    // Folder and path are read from the preview at each double-click, so a later setPath() also
    // changes which file is swapped.
    onDoubleClick(preview,
                  [preview, swap] { swapPicture(preview, preview->folder(), preview->path(), swap); });
    return preview;
}

} // namespace kiv
