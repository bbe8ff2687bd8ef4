/*
 * Checks that switching, creating, saving and removing projects never leaves a mixture of designs
 * under a name. Every design is marked with one character in the database and in three files, so
 * marks() returns a single entry exactly when all four parts agree. Tests look at the state after
 * a call, or during it through progress.meanwhile, which can also inject a failure at a chosen
 * moment. An empty current design stands for the time in which the working set is being replaced.
 * Refusals must come before the first progress step.
 */
#include "core/projectstore.h"

#include "platform/failure.h"
#include "support/programtest.h"
#include "support/progresslog.h"

#include <QCryptographicHash>
#include <QDir>

using namespace testing;

namespace kiv::test {
namespace {

// One file for each part of a design that is stored as files; the database is the fourth part.
// Tests use the last entry as the place where a copy fails.
const QStringList markedFiles = {"img\\main.jpg", "test\\www\\img\\pictures\\a.png",
                                 "test\\www\\js\\plugins\\a.js"};

class Projects : public ProgramTest
{
protected:
    /// The current project is "示例工程", and its unsaved state is marked "甲".
    Projects()
    {
        // A few files show as much as the whole design.
        for (const QString base : {"", "Project\\默认工程\\", "Project\\示例工程\\"}) {
            remove(base + "test\\www\\img");
            for (const QString &file : markedFiles)
                write(base + file, "模板");
        }
        // The order matters: "乙" goes into the second project first, then "甲" is laid over the
        // working set without being saved. The first project's folder thus still holds the
        // template, and a test can tell whether a backup took place.
        mark("乙");
        store.saveAs("示例工程2", progress);
        mark("甲");
        progress.steps.clear();
    }

    /// Puts `design` into each of the four parts of the working set.
    void mark(const QString &design)
    {
        workingSet.xt().set("说明", design);
        for (const QString &file : markedFiles)
            write(file, design.toUtf8());
    }

    /// The marks in the working set or in the project folder `base`, each once.
    QStringList marks(const QString &base = {}) const
    {
        // The database is opened separately from the working set's own connection, so the same
        // code can read any project folder.
        Database database(folder().resolve(base + "DB\\db.sqlite"));
        database.open();
        const QString text = database.table("xt").record().text("说明");
        // A mark is one character long. A text of any other length is the template's own
        // description and is counted as "模板", the content of the template's files.
        QStringList found = {text.size() == 1 ? text : "模板"};
        for (const QString &file : markedFiles)
            found.append(read(base + file));
        // One entry left means that all four parts belong to the same design, and two or more mean
        // a mixture.
        found.removeDuplicates();
        return found;
    }

    QStringList listed()
    {
        QStringList rows;
        for (const Record &row : workingSet.kiv_project().records())
            rows.append(row.text("工程名称") + ' ' + row.text("工程分辨率"));
        return rows;
    }

    QStringList folders() const
    {
        // Hidden folders are included so that a leftover whose name starts with a dot is noticed
        // too.
        return QDir(folder().resolve("Project")).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    /// Every file outside the projects' folders, with a digest of its bytes. A database's shared-memory index
    /// holds no data, and every reader writes to it.
    QStringList workingFiles() const
    {
        QStringList files;
        for (const QString &file : filesBelow({})) {
            if (!file.startsWith("Project\\") && !file.endsWith("-shm")) {
                files.append(file + ' ' +
                             QCryptographicHash::hash(read(file), QCryptographicHash::Sha256).toHex());
            }
        }
        return files;
    }

    // Matches a call that throws a Failure whose message contains `text`, here mostly the path or
    // project in question.
    static auto failsNaming(const std::string &text) { return ThrowsMessage<Failure>(HasSubstr(text)); }

    ProjectStore store{workingSet};
    ProgressLog progress;
};

TEST_F(Projects, NewProjectStartsFromTheTemplateAndTheOldDesignComesBack)
{
    // The extra picture lies only in the template folder. It must reach the working set but not
    // the new project's own folder, as the two checks on extra.png show.
    write("Project\\默认工程\\img\\extra.png", "x");
    store.create("新 游戏", progress);

    EXPECT_EQ(workingSet.currentDesign(), "新 游戏");
    EXPECT_THAT(marks(), ElementsAre("模板"));
    EXPECT_THAT(marks("Project\\新 游戏\\"), ElementsAre("模板"));
    EXPECT_EQ(filesBelow("Project\\新 游戏\\test"), filesBelow("Project\\默认工程\\test"));
    EXPECT_TRUE(exists("img\\extra.png"));
    EXPECT_FALSE(exists("Project\\新 游戏\\img\\extra.png"));
    EXPECT_EQ(listed().last(), "新 游戏 816X624");
    EXPECT_THAT(progress.steps,
                ElementsAre("10 开始处理，请耐心等候，转换过程中请勿关闭软件...... 100",
                            "110 备份原设计工程中...... 200", "120 备份原设计工程中...... 200",
                            "130 备份原设计工程中...... 200", "140 备份原设计工程中...... 200",
                            "200 文件复制中...... 0", "300 文件复制中...... 0", "450 工程已成功创建! 200"));

    // This change is not saved by hand. It must turn up in the new project's folder because
    // switching away backs it up first.
    mark("丙");
    store.switchTo("示例工程", progress);

    EXPECT_EQ(workingSet.currentDesign(), "示例工程");
    EXPECT_THAT(marks(), ElementsAre("甲"));
    EXPECT_THAT(marks("Project\\新 游戏\\"), ElementsAre("丙"));
    EXPECT_THAT(progress.steps.last(2),
                ElementsAre("300 文件复制中...... 200", "450 工程切换成功!请重启软件！ 3000"));
}

TEST_F(Projects, AtNoMomentDoesAMixtureBearAName)
{
    // The saved copy's own tables name the project from which it was saved.
    const QHash<QString, QString> designs = {{"示例工程", "甲"}, {"示例工程2", "乙"}, {"新", "模板"}};
    int nameless = 0;
    // Runs while the store is at work and looks at the state as an editor killed at that moment
    // would leave it.
    progress.meanwhile = [&] {
        const QString name = workingSet.currentDesign();
        nameless += name.isEmpty();
        if (!name.isEmpty()) {
            EXPECT_THAT(marks(), ElementsAre(designs[name]));
        }
        // While "示例工程" is current, its folder may be in the middle of a backup. Once another name
        // or none is current, the backup must be complete.
        if (name != "示例工程") {
            EXPECT_THAT(marks("Project\\示例工程\\"), ElementsAre("甲"));
        }
        EXPECT_THAT(marks("Project\\示例工程2\\"), ElementsAre("乙"));
        // The folder and its row in the project list have to appear together, seen from any step.
        EXPECT_EQ(store.exists("新"), listed().contains("新 816X624"));
    };
    store.switchTo("示例工程2", progress);
    store.create("新", progress);
    // At least one step must have seen the empty name, or the checks above would not have covered
    // the replacement itself.
    EXPECT_GT(nameless, 0);
}

TEST_F(Projects, ADamagedProjectIsFoundOutBeforeAnythingIsTouched)
{
    const QString project = "Project\\示例工程2";
    // The database is empty, then no database at all, then missing. After that a part of the files
    // is missing, and finally the whole project.
    const std::function<void()> damages[] = {
        [&] { write(project + "\\DB\\db.sqlite", {}); },
        [&] { write(project + "\\DB\\db.sqlite", QByteArray(5000, 'x')); },
        [&] { remove(project + "\\DB"); },
        [&] { remove(project + "\\test\\www\\js"); },
        [&] { remove(project); },
    };
    for (const auto &damage : damages) {
        // Saving again repairs what the previous round damaged, so each round has exactly one
        // defect.
        store.saveAs("示例工程2", progress);
        damage();
        progress.steps.clear();
        EXPECT_THAT([&] { store.switchTo("示例工程2", progress); }, failsNaming("示例工程2"));
        EXPECT_THAT(progress.steps, IsEmpty());
        EXPECT_EQ(workingSet.currentDesign(), "示例工程");
    }
}

TEST_F(Projects, ATakenNameIsRefusedBeforeAnythingIsTouched)
{
    enum class Taker { file, folder, currentDesignWithoutFolder };
    // "game" against GAME and "old" against Old show that names are compared without regard to
    // case, and the message must give the spelling on disk. In the last case the folder is gone,
    // but the name is still taken by the current design.
    const struct {
        QString name;
        QString path;
        Taker by;
    } cases[] = {
        {"戊", "Project\\戊", Taker::file},
        {"game", "Project\\GAME", Taker::file},
        {"old", "Project\\Old", Taker::folder},
        {"示例工程", "Project\\示例工程", Taker::currentDesignWithoutFolder},
    };
    for (const auto &taken : cases) {
        SCOPED_TRACE(taken.name.toStdString());
        if (taken.by == Taker::file)
            write(taken.path, "in the way");
        else if (taken.by == Taker::folder)
            write(taken.path + "\\a.txt", {});
        else
            remove(taken.path);
        // The snapshots are taken after the obstacle has been laid, so any later difference comes
        // from the store. workingFiles() leaves out the project folders, which is why folders() is
        // compared too.
        const QStringList before = workingFiles();
        const QStringList rows = listed();
        const QStringList projects = folders();
        progress.steps.clear();

        const std::string named = folder().resolve(taken.path).toStdString();
        EXPECT_THAT([&] { store.create(taken.name, progress); }, failsNaming(named));
        // Save-as lays the design over a folder of that name.
        if (taken.by == Taker::file) {
            EXPECT_THAT([&] { store.saveAs(taken.name, progress); }, failsNaming(named));
        }

        EXPECT_THAT(progress.steps, IsEmpty());
        EXPECT_EQ(workingSet.currentDesign(), "示例工程");
        EXPECT_EQ(listed(), rows);
        EXPECT_EQ(folders(), projects);
        EXPECT_EQ(workingFiles(), before);
    }
}

TEST_F(Projects, AFailedBackupStopsEverything)
{
    // Both calls back up the current project before they replace anything, so an obstacle in its
    // folder has to stop them while the working set is still whole.
    block("Project\\示例工程\\img");

    EXPECT_THAT([&] { store.switchTo("示例工程2", progress); }, failsNaming("示例工程/img"));
    EXPECT_THAT([&] { store.create("新", progress); }, failsNaming("示例工程/img"));

    EXPECT_EQ(workingSet.currentDesign(), "示例工程");
    EXPECT_THAT(marks(), ElementsAre("甲"));
}

TEST_F(Projects, AFailureHalfWayLeavesNoCurrentDesignAndFreesTheName)
{
    const QStringList before = folders();
    progress.meanwhile = [&] {
        // The empty name shows that the replacement has begun, so the failure falls after the
        // backup and before the new design is complete.
        if (workingSet.currentDesign().isEmpty() && folder().hasFile(markedFiles.last()))
            block(markedFiles.last());
    };
    EXPECT_THAT([&] { store.create("新", progress); }, failsNaming("a.js"));
    EXPECT_EQ(workingSet.currentDesign(), "");
    // Neither the unfinished folder nor a row may remain, or the second attempt below would find
    // the name taken.
    EXPECT_EQ(folders(), before);
    EXPECT_THAT(listed(), SizeIs(2));

    progress.meanwhile = [] {};
    remove(markedFiles.last());
    // Imitates a run that was killed and could not clean up. Its contents must not get into the
    // project that is created next.
    write("Project\\.kiv-unfinished\\left by a kill", {});
    store.create("新", progress);
    EXPECT_FALSE(exists("Project\\新\\left by a kill"));
    EXPECT_FALSE(exists("Project\\DB"));
    // The design that was current before the failure is intact because its backup was finished by
    // then.
    store.switchTo("示例工程", progress);
    EXPECT_THAT(marks(), ElementsAre("甲"));
}

TEST_F(Projects, TheWorkingSetIsNotReplacedUnderASecondEditor)
{
    // A second WorkingSet on the same folder plays the part of another running editor.
    std::optional<WorkingSet> second(folder().root());
    EXPECT_THAT([&] { store.switchTo("示例工程2", progress); }, failsNaming("另一个编辑器"));
    EXPECT_THAT([&] { store.create("新", progress); }, failsNaming("另一个编辑器"));
    EXPECT_EQ(workingSet.currentDesign(), "示例工程");
    EXPECT_THAT(marks(), ElementsAre("甲"));

    second.reset();
    // Now the other editor appears only after the switch has started. The refusal comes later than
    // above, so the name has already been cleared and stays empty.
    progress.meanwhile = [&] { second.emplace(folder().root()); };
    EXPECT_THAT([&] { store.switchTo("示例工程2", progress); }, failsNaming("另一个编辑器"));
    EXPECT_EQ(workingSet.currentDesign(), "");
}

TEST_F(Projects, OverwritingKeepsOneFolderAndOneRow)
{
    store.saveAs("Game", progress);
    mark("丙");
    workingSet.xt().set({{"主分辨率x", 1280}, {"主分辨率y", 720}});
    // Saving under another case hits the same project. The folder and the row keep the first
    // spelling, "Game", while the resolution in the row is brought up to date.
    EXPECT_EQ(store.saveAs("GAME", progress), folder().root() + "/Project/Game");

    EXPECT_THAT(marks("Project\\Game\\"), ElementsAre("丙"));
    EXPECT_THAT(listed(), ElementsAre("示例工程 816X624", "示例工程2 816X624", "Game 1280X720"));
    // The saved database must be complete in one file, without companion files beside it.
    EXPECT_THAT(filesBelow("Project\\Game\\DB"), ElementsAre("db.sqlite"));
    EXPECT_EQ(workingSet.currentDesign(), "示例工程");
}

TEST_F(Projects, AnOverwritingThatStoppedHalfWayIsFinishedBeforeTheProjectIsUsed)
{
    // The obstacle lies inside the target, so the save stops after it has begun to overwrite the
    // project.
    const QString inTheWay = "Project\\示例工程2\\" + markedFiles.last();
    block(inTheWay);
    EXPECT_THAT([&] { store.saveAs("示例工程2", progress); }, failsNaming("a.js"));
    remove(inTheWay);
    // The working set changes after the stopped save. Finding "甲" later proves that the project
    // was completed from what that save had put aside, and not from the present working set.
    mark("丙");

    store.switchTo("示例工程2", progress);
    EXPECT_THAT(marks(), ElementsAre("甲"));
    EXPECT_THAT(filesBelow("Project\\示例工程2"), Each(Not(Has(".kiv-"))));
}

TEST_F(Projects, NoNameLeadsOutOfItsOwnFolder)
{
    const QStringList before = filesBelow({});
    for (const QString name : {"..", ".", "..\\img", "../test", "a:b", "示例*", "CON", "kiv程序"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THROW(store.create(name, progress), Failure);
        EXPECT_THROW(store.saveAs(name, progress), Failure);
        EXPECT_THROW(store.switchTo(name, progress), Failure);
        // The current design's name also decides where the backup goes, so a bad name there must
        // stop a switch to a good project.
        workingSet.xt().set("当前设计", name);
        EXPECT_THROW(store.switchTo("示例工程2", progress), Failure);
        // Removing such a row has to drop the row and leave all files alone. The list is back to
        // two rows at the end.
        store.remove(workingSet.kiv_project().append({{"序号", "key"}, {"工程名称", name}}));
    }
    // "默认工程" is a proper name with an existing folder, but that folder is the template for new
    // projects and must survive.
    store.remove(workingSet.kiv_project().append({{"序号", "key"}, {"工程名称", "默认工程"}}));

    EXPECT_EQ(filesBelow({}), before);
    EXPECT_THAT(listed(), SizeIs(2));
}

} // namespace
} // namespace kiv::test
