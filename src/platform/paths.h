#pragma once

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
