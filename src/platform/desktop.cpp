/*
 * Passes programs, files and folders on to the desktop; both launching functions test the path
 * first, so that a missing one is reported as missing and not as a launch error.
 */
#include "platform/desktop.h"

#include "platform/failure.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace kiv {

void startProgram(const QString &realPath)
{
    const QFileInfo program(realPath);
    if (!program.isFile())
        throw Failure("无法启动程序", realPath, "文件不存在");

    QProcess process;
    process.setProgram(realPath);
    process.setWorkingDirectory(program.path());
    if (!process.startDetached())
        throw Failure("无法启动程序", realPath, process.errorString());
}

bool desktopLacksProgramFor(const QString &realPath)
{
    // MatchExtension goes by the name alone, so the content of the file is not read.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(realPath, QMimeDatabase::MatchExtension);
    QProcess query;
    // A query that takes longer than three seconds counts as not known, which gives false.
    query.start("xdg-mime", {"query", "default", type.name()});
    // Where there is nobody to ask, as on Windows, nothing is known.
    return query.waitForFinished(3000) && query.readAllStandardOutput().trimmed().isEmpty();
}

void openOnDesktop(const QString &realPath)
{
    if (!QFileInfo::exists(realPath))
        throw Failure("无法打开", realPath, "文件或文件夹不存在");
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(realPath)))
        throw Failure("无法打开", realPath, "系统中没有可以打开它的程序");
}

} // namespace kiv
