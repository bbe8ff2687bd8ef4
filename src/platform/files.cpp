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
    std::error_code missing;
    return QFileInfo::exists(second) && fs::equivalent(native(first), native(second), missing);
}

bool isWorkFile(const QString &name)
{
    return name == unfinishedCopy || name.endsWith(".sqlite-wal") || name.endsWith(".sqlite-shm") ||
           name.endsWith(".sqlite-journal");
}

void copyFile(const QString &source, const QString &target)
{
    if (isSameFile(source, target))
        return;
    if (!QFileInfo(source).isReadable())
        throw Failure("无法读取文件", source, "没有访问权限");

    const QString folder = QFileInfo(target).path();
    const QString beside = folder + '/' + unfinishedCopy;
    if (!QFileInfo(folder).isDir())
        makeFolder(folder);
    QFile::remove(beside);
    auto cleanUp = qScopeGuard([&] { QFile::remove(beside); });

    const fs::path unfinished = native(beside);
    std::error_code error;
    if (source.endsWith(".sqlite")) {
        Database::snapshot(source, beside);
        // A journal that outlived its database would be played into the new one.
        for (const char *journal : {"-wal", "-shm", "-journal"})
            QFile::remove(target + journal);
    } else {
        // Unlike QFile::copy(), this does not wait for the disk after each of thousands of pictures.
        fs::copy_file(native(source), unfinished, error);
        check(error, "无法写入文件", target);
        fs::permissions(unfinished, fs::perms::owner_write, fs::perm_options::add, error);
    }
    fs::rename(unfinished, native(target), error);
    check(error, "无法写入文件", target);
    cleanUp.dismiss();
}

/// Copies the entries of `source` that pass `filters` and `patterns`, and all that lies below them.
void copyEntries(const QString &source, const QString &target, QDir::Filters filters,
                 const QStringList &patterns, const myFll::Heartbeat &heartbeat)
{
    if (!QDir(source).isReadable())
        throw Failure("无法读取文件夹", source, QFileInfo::exists(source) ? "没有访问权限" : "文件夹不存在");
    makeFolder(target);

    QHash<QString, QString> spellings;
    const QStringList present = QDir(target).entryList(QDir::AllEntries | QDir::Hidden, QDir::Unsorted);
    for (const QString &name : present)
        spellings.insert(name.toLower(), name);

    const QFileInfoList entries =
        QDir(source).entryInfoList(patterns, filters | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (isWorkFile(name))
            continue;
        const QString copy =
            target + '/' + (present.contains(name) ? name : spellings.value(name.toLower(), name));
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
    if (file.error() != QFile::NoError)
        throw Failure("无法读取文件", realPath, file.errorString());
    return content;
}

void writeFile(const QString &realPath, const QByteArray &content)
{
    QSaveFile file(realPath);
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
    if (!QDir::isAbsolutePath(source) && name.contains('*')) {
        copyEntries(folder.resolve(folderOf(source)), folder.resolve(target), QDir::Files,
                    {name == "*.*" ? "*" : name}, heartbeat);
        return;
    }

    const QFileInfo from(folder.resolve(source));
    if (!from.exists())
        throw Failure("无法复制", from.filePath(), "文件或文件夹不存在");

    QString to = folder.resolve(target);
    const bool namesFolder = fileNameOf(target).isEmpty();
    if (from.isDir() ? QFileInfo(to).isDir() : namesFolder)
        to = ProgramFolder(to).resolve(from.fileName());

    if (!from.isDir()) {
        copyFile(from.filePath(), to);
        if (heartbeat)
            heartbeat();
    } else if (!isSameFile(from.filePath(), to)) {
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
