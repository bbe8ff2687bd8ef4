#include "core/projectstore.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QDirIterator>
#include <QScopeGuard>

using namespace std::chrono_literals;

namespace kiv {
namespace {

constexpr auto projectTemplate = "Project\\默认工程";
/// Where a project's folder is put together.
constexpr auto unfinishedProject = "Project\\.kiv-unfinished";
/// Where, inside a project, the complete design that overwrites it waits until each file is in its place.
constexpr auto incomingDesign = "\\.kiv-incoming";
constexpr auto database = "DB\\db.sqlite";
/// Where a project's database is given its name before it enters the working set.
constexpr auto incomingDatabase = "img\\123\\db.sqlite";

constexpr auto beginning = "开始处理，请耐心等候，转换过程中请勿关闭软件......";
constexpr auto copying = "文件复制中......";

bool sameName(const QString &first, const QString &second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

bool namesFolder(const QString &name, const QString &path)
{
    return sameName(name, fileNameOf(path));
}

bool canHoldDesign(const QString &name)
{
    return isValidFileName(name) && !namesFolder(name, gameTemplate) && !namesFolder(name, unfinishedProject);
}

/// Names also come from the tables, so this is the one place where one becomes a path.
QString projectFolder(const QString &name)
{
    if (!canHoldDesign(name))
        throw Failure("无法使用工程", name, "这个名称不能用作工程文件夹的名称");
    return "Project\\" + name;
}

/// Keeps `path` clear before and after the work that uses it. What cannot be removed afterwards harms no
/// design, and is tried again the next time.
[[nodiscard]] auto scratch(const ProgramFolder &folder, const QString &path)
{
    myFll::DeleteFiles(folder, path);
    return qScopeGuard([&folder, path] { Failures().collect([&] { myFll::DeleteFiles(folder, path); }); });
}

} // namespace

QString reservedNameMessage(const QString &name)
{
    return "【" + name + "】该名称系统保留！请重新输入！";
}

bool ProjectStore::isReserved(const QString &name)
{
    return name == "默认工程" || name == "备份工程" || name == "暂无";
}

void ProjectStore::requireUsable(const QString &name)
{
    requireValidFileName(name);
    if (!canHoldDesign(name))
        throw Failure(reservedNameMessage(name));
}

bool ProjectStore::exists(const QString &name) const
{
    return isValidFileName(name) && !namesFolder(name, unfinishedProject) &&
           m_folder.hasFolder("Project\\" + name);
}

bool ProjectStore::isCurrent(const QString &name) const
{
    return !name.isEmpty() && sameName(name, m_workingSet.currentDesign());
}

QList<Record> ProjectStore::rowsOf(const QString &name) const
{
    QList<Record> rows = m_workingSet.kiv_project().records();
    rows.removeIf([&](const Record &row) { return !sameName(row.trimmed("工程名称"), name); });
    return rows;
}

std::optional<QString> ProjectStore::thumbnailOf(const QString &name) const
{
    if (!isCurrent(name) && !canHoldDesign(name))
        return std::nullopt;
    const QString path = isCurrent(name) ? "img\\main.jpg" : "project\\" + name + "\\img\\main.jpg";
    return m_folder.hasFile(path) ? std::optional(path) : std::nullopt;
}

void ProjectStore::create(const QString &name, Progress &progress) const
{
    requireUsable(name);
    requireNew(name);
    const QString source = projectTemplate;
    const QString target = unfinishedProject;
    finishOverwriting(source);
    requireComplete(source);
    withTablesClosed([] {});

    progress.step(10, beginning, 100ms);
    backUp(progress);

    const auto cleanUp = scratch(m_folder, target);
    copy(source + "\\DB\\*.*", target + "\\DB", progress);
    copy(source + "\\test", target, progress);
    copy(source + "\\img\\*.jpg", target + "\\img", progress);
    progress.step(200, copying);

    replaceWorkingSet(source, name, progress, [&] {
        copy(source + "\\img", {}, progress);
        progress.step(300, copying);
        publish(name, "816X624");
    });
    progress.step(Progress::full, "工程已成功创建!", 200ms);
}

void ProjectStore::switchTo(const QString &name, Progress &progress) const
{
    const QString source = projectFolder(name);
    finishOverwriting(source);
    requireComplete(source);
    withTablesClosed([] {});

    progress.step(10, beginning, 100ms);
    backUp(progress);
    replaceWorkingSet(source, name, progress, [&] {
        copy(source + "\\img\\*.jpg", "img", progress);
        progress.step(300, copying, 200ms);
    });
    progress.step(Progress::full, "工程切换成功!请重启软件！", 3s);
}

QString ProjectStore::saveAs(const QString &name, Progress &progress) const
{
    requireUsable(name);
    requireRoomFor(name);
    const QString target = unfinishedProject;
    const auto cleanUp = scratch(m_folder, target);

    progress.step(10, "开始处理，请耐心等候，导出过程中请勿关闭软件......", 200ms);
    copy("DB", target, progress);
    progress.step(100, copying, 100ms);
    copy("test\\www\\img", target + "\\test\\www", progress);
    progress.step(200, copying, 100ms);
    copy("test\\www\\js", target + "\\test\\www", progress);
    progress.step(300, copying, 100ms);
    copy("img\\*.jpg", target + "\\img", progress);

    const QString resolution = m_workingSet.resolutionText();
    if (exists(name))
        overwrite(name, resolution);
    else
        publish(name, resolution);
    progress.step(Progress::full, "设计已成功导出！", 200ms);
    return m_folder.resolve(projectFolder(name));
}

void ProjectStore::remove(const Record &row) const
{
    const QString name = row.trimmed("工程名称");
    const QString key = row.trimmed("序号");
    if (canHoldDesign(name) && !namesFolder(name, projectTemplate))
        myFll::DeleteFiles(m_folder, projectFolder(name));
    if (isCurrent(name))
        m_workingSet.xt().set("当前设计", "");
    while (const auto listed = m_workingSet.kiv_project().find("序号", key))
        listed->markDeleted();
}

void ProjectStore::requireRoomFor(const QString &name) const
{
    const QString project = projectFolder(name);
    if (m_folder.hasFile(project))
        throw Failure("无法创建文件夹", m_folder.resolve(project), "同名文件占用了文件夹的位置");
}

/// The current design counts as a project even without its folder, as its backup would make that folder.
void ProjectStore::requireNew(const QString &name) const
{
    requireRoomFor(name);
    const QString project = projectFolder(name);
    if (m_folder.hasFolder(project))
        throw Failure("无法创建工程", m_folder.resolve(project), "已存在同名设计");
    if (isCurrent(name))
        throw Failure("无法创建工程", m_folder.resolve(project), "当前设计已使用这个名称");
}

void ProjectStore::requireComplete(const QString &project) const
{
    for (const char *part : {"", "\\test\\www\\img", "\\test\\www\\js", "\\img"}) {
        if (!m_folder.hasFolder(project + part))
            throw Failure("工程不完整", m_folder.resolve(project + part), "文件夹不存在");
    }
    Database::verify(m_folder.resolve(project + '\\' + database), WorkingSet::designTables());
}

/// Refuses while another program has the database open: a second editor would go on writing its design's
/// pictures into the other project. As our own tables are open at all other times, it would refuse likewise.
void ProjectStore::withTablesClosed(const std::function<void()> &work) const
{
    m_workingSet.closeTables();
    Failures failures;
    failures.collect([&] {
        if (m_workingSet.db().isOpenElsewhere()) {
            throw Failure("无法更换工程", m_workingSet.db().path(),
                          "数据库正被另一个编辑器或其他程序使用，请先关闭它");
        }
        work();
    });
    failures.collect([&] { m_workingSet.openTables(); });
    failures.throwIfAny();
}

void ProjectStore::backUp(Progress &progress) const
{
    const QString current = m_workingSet.currentDesign();
    if (current.isEmpty())
        return;
    const QString project = projectFolder(current);
    finishOverwriting(project);
    int width = 100;
    for (const QString part : {"DB\\*.*", "test\\www\\img", "test\\www\\js", "img\\*.jpg"}) {
        copy(part, project + '\\' + folderOf(part), progress);
        progress.step(width += 10, "备份原设计工程中......", 200ms);
    }
}

/// The working set is nameless from before its first file changes until the new database, which already bears
/// `name`, takes its place in one step. `alsoDo` runs just before that.
void ProjectStore::replaceWorkingSet(const QString &project, const QString &name, Progress &progress,
                                     const std::function<void()> &alsoDo) const
{
    const auto cleanUp = scratch(m_folder, incomingDatabase);
    myFll::CopyFiles(m_folder, project + '\\' + database, incomingDatabase);
    Database incoming(m_folder.resolve(incomingDatabase));
    incoming.open();
    incoming.table("xt").record().set("当前设计", name);
    incoming.close();

    m_workingSet.xt().set("当前设计", "");
    try {
        const QDir databaseFolder(m_folder.resolve(project + "\\DB"));
        for (const QString &file : databaseFolder.entryList(QDir::Files)) {
            if (!file.startsWith(fileNameOf(database), Qt::CaseInsensitive))
                copy(databaseFolder.filePath(file), "DB", progress);
        }
        copy(project + "\\test\\www\\img", "test\\www", progress);
        copy(project + "\\test\\www\\js", "test\\www", progress);
        alsoDo();
        withTablesClosed([&] { myFll::CopyFiles(m_folder, incomingDatabase, database); });
    } catch (const Failure &failure) {
        throw Failure(failure.message() +
                      "\n\n列表中的工程都完好无损。排除问题后，双击一个工程即可继续编辑。");
    }
}

/// Leaves exactly one row for `name`.
void ProjectStore::list(const QString &name, const QString &resolution) const
{
    QList<Record> rows = rowsOf(name);
    if (rows.isEmpty()) {
        m_workingSet.kiv_project().append(
            {{"序号", myFll::GetGUID()}, {"工程名称", name}, {"工程分辨率", resolution}});
        return;
    }
    rows.takeFirst().set("工程分辨率", resolution);
    for (const Record &surplus : std::as_const(rows))
        surplus.markDeleted();
}

/// Makes the unfinished folder the project `name`. The row comes first: without its folder it can be deleted
/// or used again, whereas a folder without a row would block the name. The callers have made sure of the room
/// before they began; a file may have taken it since.
void ProjectStore::publish(const QString &name, const QString &resolution) const
{
    requireRoomFor(name);
    list(name, resolution);
    myFll::MoveFiles(m_folder, unfinishedProject, projectFolder(name));
}

/// Lays the unfinished folder over the project `name`. One move decides which design the project holds.
void ProjectStore::overwrite(const QString &name, const QString &resolution) const
{
    const QString project = projectFolder(name);
    finishOverwriting(project);
    list(name, resolution);
    myFll::MoveFiles(m_folder, unfinishedProject, project + incomingDesign);
    finishOverwriting(project);
}

/// Comes before every other use of a project's files, as the program may have stopped half-way through this.
void ProjectStore::finishOverwriting(const QString &project) const
{
    const QDir incoming(m_folder.resolve(project + incomingDesign));
    if (!incoming.exists())
        return;
    QStringList files;
    for (QDirIterator entries(incoming.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         entries.hasNext();)
        files.append(entries.next());

    for (const QString &file : std::as_const(files)) {
        const QString target = project + '\\' + incoming.relativeFilePath(file).replace('/', '\\');
        // Only a copy clears away the journals of the database that it replaces.
        if (file.endsWith(".sqlite"))
            myFll::CopyFiles(m_folder, file, target);
        else
            myFll::MoveFiles(m_folder, file, target);
    }
    myFll::DeleteFiles(m_folder, incoming.path());
}

void ProjectStore::copy(const QString &source, const QString &targetFolder, Progress &progress) const
{
    // Copied to a missing path, a folder would become that path instead of landing in it.
    makeFolder(m_folder.resolve(targetFolder));
    myFll::CopyFiles(m_folder, source, m_folder.resolve(targetFolder) + '/', [&] { progress.keepAlive(); });
}

} // namespace kiv
