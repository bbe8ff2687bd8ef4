#pragma once

#include "platform/paths.h"

#include <QByteArray>

#include <functional>

class QImage;
class QSize;

// Every function here throws a Failure that names the file and the reason. A file is always replaced in one
// step, so that it is its old or its new version whenever the program stops.

namespace kiv {

QByteArray readFile(const QString &realPath);
/// Replaces the file; its folder must exist.
void writeFile(const QString &realPath, const QByteArray &content);
/// Makes the folder and those above it.
void makeFolder(const QString &realPath);

namespace myFll {

/// Called after each copied file, so that a form can repaint during a long copy.
using Heartbeat = std::function<void()>;

/// Copies a file, a folder or the files that match a pattern (`img\*.jpg`), and never empties the target.
///
/// Matches land in the target folder, and so does a file if the target is empty (the program folder) or ends
/// in a backslash, and a folder if the target exists. Otherwise the copy takes the target's name. Missing
/// folders are made. A database is copied as a consistent snapshot, even while it is open.
void CopyFiles(const ProgramFolder &folder, const QString &source, const QString &target,
               const Heartbeat &heartbeat = {});
/// Gives a file or folder a new path, replacing a file there.
void MoveFiles(const ProgramFolder &folder, const QString &source, const QString &target);
/// Removes a file, or a folder with all that it holds. A missing one is no failure.
void DeleteFiles(const ProgramFolder &folder, const QString &path);
/// Writes `picture`, stretched to `size`, as a JPEG file.
void Thumbnail(const ProgramFolder &folder, QSize size, const QImage &picture, const QString &target);
QString GetGUID();

} // namespace myFll
} // namespace kiv
