#pragma once

#include "core/progress.h"
#include "core/workingset.h"

namespace kiv {

/// The stored path of the game project into which an export merges the design.
inline constexpr auto gameTemplate = "Project\\KIV程序";

/// The project list and the projects' folders, and the operations that move a design between them and the
/// working set. Names come without outer blanks and, like folder names, ignore letter case.
///
/// Wherever an operation fails or the program is killed, these hold:
/// - The working set bears a project's name only while all of it is that project's design. Otherwise the next
///   backup would write a mixture over the project.
/// - A new project's folder gets its name only when it is complete.
/// - A project that is overwritten is its old design or the new one when it is next used, never a mixture.
class ProjectStore
{
public:
    explicit ProjectStore(WorkingSet &workingSet) : m_workingSet(workingSet), m_folder(workingSet.folder()) {}

    /// Whether a new project may not bear this name.
    static bool isReserved(const QString &name);
    /// Throws a Failure that asks for another name, unless a design can be stored under this one.
    static void requireUsable(const QString &name);
    /// Whether the store has a folder of this name.
    bool exists(const QString &name) const;
    bool isCurrent(const QString &name) const;
    /// The project's rows in the list: one or none, unless the list was edited by hand.
    QList<Record> rowsOf(const QString &name) const;
    /// The stored path of the project's latest main-menu thumbnail, if it has one.
    std::optional<QString> thumbnailOf(const QString &name) const;

    /// Makes a project, which must not exist yet, from the template. It becomes the current one. A name that
    /// is taken, an incomplete template or a database open elsewhere is refused before the working set or the
    /// current project's backup is touched.
    void create(const QString &name, Progress &progress) const;
    void switchTo(const QString &name, Progress &progress) const;
    /// Stores the working set under `name`, over a project of that name if there is one, and returns the real
    /// path of its folder. The current design stays the current one.
    QString saveAs(const QString &name, Progress &progress) const;
    /// Deletes a row of the list with its project's folder. The working set keeps its design.
    void remove(const Record &row) const;

private:
    /// Throws a Failure that names the file, if one stands where the project's folder belongs.
    void requireRoomFor(const QString &name) const;
    /// Throws a Failure unless a new project may be made under `name`, which is usable.
    void requireNew(const QString &name) const;
    void requireComplete(const QString &project) const;
    void withTablesClosed(const std::function<void()> &work) const;
    void backUp(Progress &progress) const;
    void replaceWorkingSet(const QString &project, const QString &name, Progress &progress,
                           const std::function<void()> &alsoDo) const;
    void list(const QString &name, const QString &resolution) const;
    void publish(const QString &name, const QString &resolution) const;
    void overwrite(const QString &name, const QString &resolution) const;
    void finishOverwriting(const QString &project) const;
    void copy(const QString &source, const QString &targetFolder, Progress &progress) const;

    WorkingSet &m_workingSet;
    const ProgramFolder &m_folder;
};

/// What the user is told of a name that the program keeps for itself.
QString reservedNameMessage(const QString &name);

} // namespace kiv
