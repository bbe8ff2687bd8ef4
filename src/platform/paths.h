#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace kiv {

/// The program's own folder, and the one place where a stored path becomes a real one.
///
/// A stored path (`test\www\img\a.png`) has backslashes, is relative to this folder and ignores letter case.
/// Wherever a stored path is taken, an absolute real path, such as a file dialog returns, is taken too.
class ProgramFolder
{
public:
    explicit ProgramFolder(const QString &root);

    const QString &root() const { return m_root; }

    /// The real path of `path`, which need not exist.
    QString resolve(const QString &path) const;
    /// As resolve(), but a bare file name is also looked for along the search path.
    QString locate(const QString &path) const;
    bool hasFile(const QString &path) const;
    bool hasFolder(const QString &path) const;
    /// The stored form of a real path, if it lies inside this folder.
    std::optional<QString> storedPath(const QString &realPath) const;

private:
    QString m_root;
};

/// Resolves the paths of many files that are about to be written, where ProgramFolder would search a folder
/// anew for each one that is missing. It reads a folder once, so nothing else may write there meanwhile.
class Destination
{
public:
    explicit Destination(QString root) : m_root(std::move(root)) {}

    /// The real path of a relative stored path, which counts as present from now on.
    QString claim(const QString &path);
    /// The same for one entry of the root, whatever characters its name has.
    QString claimEntry(const QString &name) { return claimIn(m_root, name); }

private:
    /// The names in a folder by their case-folded form.
    using Spellings = QMultiHash<QString, QString>;

    QString claimIn(const QString &folder, const QString &name);
    Spellings &spellingsIn(const QString &folder);

    QString m_root;
    QHash<QString, Spellings> m_folders;
};

/// The parts of a stored or real path: `a\b\c.png` has the folder `a\b`, the stem `c` and the extension
/// `png`.
QString folderOf(const QString &path);
QString fileNameOf(const QString &path);
QString stemOf(const QString &path);
QString extensionOf(const QString &path);

/// Whether the real path `path` is `folder` or lies below it, once links are followed.
bool liesWithin(const QString &path, const QString &folder);

/// Whether Windows accepts `name` as the name of one file or folder.
bool isValidFileName(const QString &name);
/// Throws a Failure that explains the rule unless isValidFileName(name).
void requireValidFileName(const QString &name);

} // namespace kiv
