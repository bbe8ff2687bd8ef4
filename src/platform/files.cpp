/*
 * Reads, writes, copies, moves and deletes files, and reports errors as a Failure. The functions
 * in myFll that touch files take stored paths and resolve them through ProgramFolder, while the
 * helpers work on real paths. CopyFiles() sorts out what source and target mean; copyEntries()
 * then walks folders and copyFile() handles single files, sending databases to copyDatabase().
 * Both write through replaceFile(), which fills a work file beside the target and renames it over
 * the target as its last step.
 */
#include "platform/files.h"

#include "platform/database.h"
#include "platform/failure.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QScopeGuard>
#include <QUuid>

#include <filesystem>

namespace kiv {
namespace {

namespace fs = std::filesystem;

// The name is the same in every folder, so a file left by an interrupted copy is removed by the
// next one there. Two copies into one folder must not run at the same time.
constexpr QLatin1String unfinishedCopy(".kiv-unfinished");

fs::path native(const QString &realPath)
{
    return QFileInfo(realPath).filesystemFilePath();
}

void check(const std::error_code &error, const QString &step, const QString &file)
{
    if (error)
        throw Failure(step, file, QString::fromLocal8Bit(error.message()));
}

bool isSameFile(const QString &first, const QString &second)
{
    // If either path is missing, equivalent() reports it here and returns false, which is the
    // right answer for a target yet to be made.
    std::error_code missing;
    return fs::equivalent(native(first), native(second), missing);
}

bool isWorkFile(const QString &name)
{
    // The side files of SQLite belong to an open database. Its snapshot stands without them, so a
    // folder copy leaves them out.
    return name == unfinishedCopy || name.endsWith(".sqlite-wal") || name.endsWith(".sqlite-shm") ||
           name.endsWith(".sqlite-journal");
}

bool holdsSameBytes(QFile &source, const QString &target)
{
    constexpr qint64 chunk = qint64(64) << 10;
    QFile present(target);
    if (!present.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || present.size() != source.size())
        return false;
    // An empty read before the end means that reading failed. Without that test, two failing files
    // would compare as equal forever.
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(chunk);
        if (bytes.isEmpty() || bytes != present.read(chunk))
            return false;
    }
    return true;
}

/// Has `write` make a file beside `target`, which then takes its place.
void replaceFile(const QString &target, const std::function<void(const QString &beside)> &write)
{
    const QString folder = QFileInfo(target).path();
    if (!QFileInfo(folder).isDir())
        makeFolder(folder);
    const QString beside = folder + '/' + unfinishedCopy;
    // Set up before `write` runs, so that the work file also goes when `write` or the rename
    // throws.
    auto cleanUp = qScopeGuard([&] { QFile::remove(beside); });
    // fs::copy_file() refuses a target that exists, so a leftover has to go first.
    QFile::remove(beside);
    write(beside);

    std::error_code error;
    // Both names are in one folder and thus on one disk, where a rename can replace the target
    // without copying.
    fs::rename(native(beside), native(target), error);
    check(error, "无法写入文件", target);
    cleanUp.dismiss();
}

void copyDatabase(const QString &source, const QString &target)
{
    // Going on would delete the journal files of the very database that is being copied.
    if (isSameFile(source, target))
        return;
    // The snapshot comes first: if it throws, the old target still has its journals.
    replaceFile(target, [&](const QString &beside) {
        Database::snapshot(source, beside);
        // A journal that outlived its database would be played into the new one.
        for (const char *journal : {"-wal", "-shm", "-journal"})
            QFile::remove(target + journal);
    });
}

void copyFile(const QString &source, const QString &target)
{
    if (source.endsWith(".sqlite"))
        return copyDatabase(source, target);

    QFile original(source);
    if (!original.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw Failure("无法读取文件", source, original.errorString());
    // Between one backup and the next, most pictures do not change.
    if (holdsSameBytes(original, target))
        return;

    replaceFile(target, [&](const QString &beside) {
        // Unlike QFile::copy(), this does not wait for the disk after each of thousands of pictures.
        std::error_code error;
        fs::copy_file(native(source), native(beside), error);
        check(error, "无法写入文件", target);
        // copy_file() passes on the permissions of the source, so the copy of a read-only file
        // would be read-only too.
        fs::permissions(native(beside), fs::perms::owner_write, fs::perm_options::add, error);
    });
}

/// Copies the entries of `source` that pass `filters` and `patterns`, and all that lies below them.
void copyEntries(const QString &source, const QString &target, QDir::Filters filters,
                 const QStringList &patterns, const myFll::Heartbeat &heartbeat)
{
    if (!QDir(source).isReadable())
        throw Failure("无法读取文件夹", source, QFileInfo::exists(source) ? "没有访问权限" : "文件夹不存在");
    // Made before the entries are listed, so that an empty folder is copied as well.
    makeFolder(target);

    Destination destination(target);
    const QFileInfoList entries =
        QDir(source).entryInfoList(patterns, filters | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (isWorkFile(name))
            continue;
        // Takes over the spelling that the target has: `A.PNG` is written over an existing
        // `a.png`, not beside it.
        const QString copy = destination.claimEntry(name);
        // Filters and patterns hold for the top level only; below it, everything is copied.
        if (entry.isDir())
            copyEntries(entry.filePath(), copy, QDir::Files | QDir::Dirs, {}, heartbeat);
        else
            copyFile(entry.filePath(), copy);
        if (heartbeat)
            heartbeat();
    }
}

} // namespace

QByteArray readFile(const QString &realPath)
{
    QFile file(realPath);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    // One test covers a failed open and a failed read. An empty file is no error and gives an
    // empty array.
    if (file.error() != QFile::NoError)
        throw Failure("无法读取文件", realPath, file.errorString());
    return content;
}

void writeFile(const QString &realPath, const QByteArray &content)
{
    QSaveFile file(realPath);
    // Until commit() succeeds, the old file is untouched; a failure at an earlier step drops the
    // new content.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() ||
        !file.commit())
        throw Failure("无法写入文件", realPath, file.errorString());
}

void makeFolder(const QString &realPath)
{
    std::error_code error;
    fs::create_directories(native(realPath), error);
    check(error, "无法创建文件夹", realPath);
}

void myFll::CopyFiles(const ProgramFolder &folder, const QString &source, const QString &target,
                      const Heartbeat &heartbeat)
{
    const QString name = fileNameOf(source);
    // In an absolute path, `*` is taken as part of the name, since file names may contain it
    // outside Windows.
    if (!QDir::isAbsolutePath(source) && name.contains('*')) {
        // Qt takes the dot in `*.*` literally and would pass over names without one.
        copyEntries(folder.resolve(folderOf(source)), folder.resolve(target), QDir::Files,
                    {name == "*.*" ? "*" : name}, heartbeat);
        return;
    }

    const QFileInfo from(folder.resolve(source));
    if (!from.exists())
        throw Failure("无法复制", from.filePath(), "文件或文件夹不存在");

    QString to = folder.resolve(target);
    const bool namesFolder = fileNameOf(target).isEmpty();
    // A folder `img` copied to `bak` becomes `bak\img` if `bak` exists, and `bak` itself if not. A
    // file `a.png` goes into `out\` as `out\a.png`, but to `out` as a file of that name.
    if (from.isDir() ? QFileInfo(to).isDir() : namesFolder)
        to = ProgramFolder(to).resolve(from.fileName());

    if (!from.isDir()) {
        copyFile(from.filePath(), to);
        if (heartbeat)
            heartbeat();
    } else if (!isSameFile(from.filePath(), to)) {
        // copyEntries() makes the target before it lists the source, so copying `img` to `img\old`
        // would find `old` and copy it into itself, ever deeper.
        if (liesWithin(to, from.filePath()))
            throw Failure("无法复制", from.filePath(), "目标位于这个文件夹之内");
        copyEntries(from.filePath(), to, QDir::Files | QDir::Dirs, {}, heartbeat);
    }
}

void myFll::MoveFiles(const ProgramFolder &folder, const QString &source, const QString &target)
{
    const QString from = folder.resolve(source);
    const QString to = folder.resolve(target);
    makeFolder(QFileInfo(to).path());
    std::error_code error;
    fs::rename(native(from), native(to), error);
    check(error, "无法移动", from + " → " + to);
}

void myFll::DeleteFiles(const ProgramFolder &folder, const QString &path)
{
    const QString real = folder.resolve(path);
    // This refuses the program folder and those above it, and so an empty path too, which resolves
    // to the program folder.
    if (liesWithin(folder.root(), real))
        throw Failure("无法删除", real, "程序位于这个文件夹之内");
    std::error_code error;
    fs::remove_all(native(real), error);
    check(error, "无法删除", real);
}

void myFll::Thumbnail(const ProgramFolder &folder, QSize size, const QImage &picture, const QString &target)
{
    constexpr int quality = 92;
    const QString real = folder.resolve(target);
    QBuffer jpeg;
    // The picture is encoded in memory first, so a failed encoding does not touch the file that is
    // there.
    if (!picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&jpeg, "JPEG", quality))
        throw Failure("无法写入文件", real, "图片无法编码为 JPEG");
    makeFolder(QFileInfo(real).path());
    writeFile(real, jpeg.data());
}

QString myFll::GetGUID()
{
    return QUuid::createUuid().toString().toUpper();
}

} // namespace kiv
