/*
 * Translates between stored paths, which ignore letter case, and real ones on a disk that may not.
 * ProgramFolder::resolve() walks a path part by part and asks the disk for the spelling of each,
 * and the other lookups build on it. Destination does the same from lists that it keeps in memory
 * and updates with each claim. storedPath() goes the other way, comparing paths only after
 * canonical() has followed their links.
 */
#include "platform/paths.h"

#include "platform/failure.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

namespace kiv {
namespace {

/// The spelling that `name` has in `folder`, or `name` itself if there is no such entry.
QString spellingIn(const QString &folder, const QString &name)
{
    // The exact spelling goes first: where `a.png` and `A.png` both exist, the one that was named
    // is found, and the folder need not be searched.
    if (QFileInfo::exists(folder + '/' + name))
        return name;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden); entries.hasNext();) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entries.fileName();
    }
    return name;
}

QStringList namesIn(QString path)
{
    return path.replace('\\', '/').split('/', Qt::SkipEmptyParts);
}

qsizetype lastSeparator(const QString &path)
{
    return std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
}

/// Follows the links in as much of `path` as exists.
QString canonical(const QString &path)
{
    // Climbs until a folder exists, then puts the missing names back: if only `/x` exists,
    // `/x/y/z` becomes the real path of `/x` with `y/z` behind it.
    const QFileInfo entry(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (entry.exists())
        return entry.canonicalFilePath();
    if (entry.fileName().isEmpty())
        return entry.filePath();
    return QDir(canonical(entry.path())).filePath(entry.fileName());
}

} // namespace

ProgramFolder::ProgramFolder(const QString &root) : m_root(QDir(root).absolutePath()) {}

QString ProgramFolder::resolve(const QString &path) const
{
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);

    QString real = m_root;
    for (const QString &name : namesIn(path)) {
        // A database folder that is yet to be made is called `DB` however the path spells it; one
        // that exists keeps its spelling.
        const bool isDatabaseFolder = name.compare("DB", Qt::CaseInsensitive) == 0;
        real += '/' + spellingIn(real, isDatabaseFolder ? "DB" : name);
    }
    return real;
}

QString ProgramFolder::locate(const QString &path) const
{
    if (lastSeparator(path) < 0) {
        // The program folder comes first and the first hit wins. If there is none, the path
        // resolves to the program folder itself.
        for (const QString folder : {"", "db\\", "data\\", "img\\", "test\\"}) {
            if (hasFile(folder + path))
                return resolve(folder + path);
        }
    }
    return resolve(path);
}

bool ProgramFolder::hasFile(const QString &path) const
{
    return QFileInfo(resolve(path)).isFile();
}

bool ProgramFolder::hasFolder(const QString &path) const
{
    return QFileInfo(resolve(path)).isDir();
}

std::optional<QString> ProgramFolder::storedPath(const QString &realPath) const
{
    if (!liesWithin(realPath, m_root))
        return std::nullopt;
    // The 1 is for the separator: with the root `/kiv`, `/kiv/img/a.png` loses 5 characters and
    // gives `img\a.png`. The root itself gives an empty path.
    return canonical(realPath).mid(canonical(m_root).size() + 1).replace('/', '\\');
}

QString Destination::claim(const QString &path)
{
    QString real = m_root;
    for (const QString &name : namesIn(path))
        real = claimIn(real, name);
    return real;
}

QString Destination::claimIn(const QString &folder, const QString &name)
{
    Spellings &spellings = spellingsIn(folder);
    const QString folded = name.toCaseFolded();
    // The first claim settles the spelling: after `A.png`, a claim of `a.png` gives `A.png` as
    // well, unless the folder already held both.
    if (!spellings.contains(folded))
        spellings.insert(folded, name);
    return folder + '/' + (spellings.contains(folded, name) ? name : spellings.value(folded));
}

Destination::Spellings &Destination::spellingsIn(const QString &folder)
{
    if (!m_folders.contains(folder)) {
        for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden, QDir::Unsorted))
            m_folders[folder].insert(name.toCaseFolded(), name);
    }
    // This also adds an empty entry for a folder that does not exist yet, so it is not looked up
    // again. The reference holds only until another folder is added.
    return m_folders[folder];
}

QString folderOf(const QString &path)
{
    // A bare name has no separator, and left(-1) would return all of it instead of an empty
    // folder.
    return path.left(std::max<qsizetype>(lastSeparator(path), 0));
}

QString fileNameOf(const QString &path)
{
    return path.mid(lastSeparator(path) + 1);
}

QString stemOf(const QString &path)
{
    return QFileInfo(fileNameOf(path)).completeBaseName();
}

QString extensionOf(const QString &path)
{
    return QFileInfo(fileNameOf(path)).suffix();
}

bool liesWithin(const QString &path, const QString &folder)
{
    // The closing slash keeps `/kiv2` from passing as a part of `/kiv`.
    const QString outer = canonical(folder);
    return (canonical(path) + '/').startsWith(outer.endsWith('/') ? outer : outer + '/');
}

bool isValidFileName(const QString &name)
{
    // Device names are refused with an extension too: `con.txt` fails, while `console.txt` passes.
    static const QRegularExpression forbidden(
        R"([\\/:*?"<>|\x00-\x1f]|[. ]$|^(CON|PRN|AUX|NUL|(COM|LPT)[0-9¹²³]) *(\.|$))",
        QRegularExpression::CaseInsensitiveOption);
    // Counted in UTF-8 bytes: a common Chinese character takes 3, so 85 of them fit.
    constexpr int longestInBytes = 255;
    return !name.isEmpty() && name.toUtf8().size() <= longestInBytes && !name.contains(forbidden);
}

void requireValidFileName(const QString &name)
{
    if (!isValidFileName(name)) {
        throw Failure(
            "这个名称不能用作文件名！请重新输入！\n名称不能过长，不能以句点结尾，不能是 CON、NUL 等系统保留名，"
            "也不能含有 \\ / : * ? \" < > | 这些字符。");
    }
}

} // namespace kiv
