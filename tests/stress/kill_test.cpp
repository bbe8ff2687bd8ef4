// KIV_STRESS_KILLS sets how often each operation is killed.

#include "core/projectstore.h"
#include "platform/files.h"
#include "shell/kivlogin.h"
#include "stress/stresstest.h"
#include "support/progresslog.h"

#include <QProcess>
#include <QRandomGenerator>

#include <csignal>

using namespace testing;

namespace kiv::test {
namespace {

/// The current project is "示例工程", whose unsaved design is marked "甲". The other project, "乙", and the
/// template bear their own marks.
class Kill : public StressTest, public WithParamInterface<std::string>
{
protected:
    Kill()
    {
        // Fewer pictures leave more of the kills to the steps between them.
        remove("Project\\KIV程序");
        for (const QString base : {"Project\\默认工程\\", "Project\\示例工程\\"})
            remove(base + "test\\www\\img");
        // Each saveAs stores the working set under the mark it bears at that moment. The last
        // mark, 甲, is not saved and stays in the working set alone.
        mark("模板");
        store.saveAs("默认工程", progress);
        mark("乙");
        store.saveAs("乙", progress);
        mark("甲");
        // Makes the stored code differ from the plugin on disk, so that writing the plugin changes
        // a file.
        workingSet.record("kiv_item")
            .set("物品代码上", "var unwritten;" + workingSet.record("kiv_item").text("物品代码上"));
        // The database is closed before it is copied, so that the copy is complete.
        workingSet.closeTables();
        myFll::CopyFiles(folder(), folder().root(), pristine + "/KIV");
    }

    static QStringList markedFiles()
    {
        // The files lie in several folders and at both ends of the alphabet, so work that stops
        // halfway is likely to leave different marks.
        return {"img\\main.jpg", "test\\www\\img\\a.png", "test\\www\\img\\z.png", "test\\www\\js\\a.js"};
    }

    void mark(const QString &design)
    {
        workingSet.xt().set("说明", design);
        for (const QString &file : markedFiles())
            write(file, design.toUtf8());
    }

    /// The marks in the working set, each once.
    QStringList marks()
    {
        QStringList found = {workingSet.xt().text("说明")};
        for (const QString &file : markedFiles())
            found.append(read(file));
        // A whole design gives one entry. If the record says 甲 and one picture is still 乙, the
        // list has two and the match fails.
        found.removeDuplicates();
        return found;
    }

    void startAfresh()
    {
        workingSet.closeTables();
        for (const char *part : {"DB", "data", "img", "test", "Project"}) {
            remove(part);
            myFll::CopyFiles(folder(), pristine + "/KIV/" + part, part);
        }
    }

    /// Returns whether the victim was killed. It never is if `microseconds` is 0.
    bool runVictim(qint64 microseconds)
    {
        QProcess victim;
        victim.start(KIV_VICTIM, {folder().root(), QString::fromStdString(GetParam()),
                                  QString::number(microseconds), picture});
        victim.waitForFinished(-1);
        const QByteArray output = victim.readAllStandardOutput();
        // The victim prints a dot for each step and, if it reaches the end, its duration.
        // "...5300" has 3 dots among 7 characters, so it finished and took 5300; "..." alone means
        // that it was killed.
        steps = int(output.count('.'));
        if (output.size() > steps) {
            duration = output.mid(steps).toLongLong();
            return false;
        }
        // On Unix, QProcess gives the signal's number as the exit code of a killed process.
        EXPECT_EQ(victim.exitCode(), SIGKILL) << victim.readAllStandardError().toStdString();
        return true;
    }

    /// A step is stored whole, and none that was handled is lost.
    void expectWholeSteps(QPoint start)
    {
        const auto form = openForm("kivitem", workingSet);
        const auto &editor = static_cast<ScreenEditor &>(*form);
        const Element &box = editor.element("物品当前选择框");
        const Element &gauge = editor.element("物品当前选择框血条");
        // Each step moves the box by one pixel. The kill can fall between storing a step and
        // printing its dot, so 5 dots allow 5 or 6 pixels.
        EXPECT_THAT(box.x() - start.x(), AnyOf(steps, steps + 1));
        EXPECT_EQ(editor.fieldsOf(box).storedXY(), box.pos());
        // The gauge is stored relative to its box, so both must come from the same step.
        EXPECT_EQ(editor.fieldsOf(gauge).storedXY(), gauge.pos() - box.pos());
    }

    /// Whichever project the user goes on with, all of it is one design, and the unsaved one is not lost.
    void expectWholeProjects()
    {
        const std::string operation = GetParam();
        // Only the target of an overwrite may bear either mark. The new project holds the template
        // after "create" and the user's design otherwise.
        const QMap<QString, Matcher<QString>> designs = {
            {"示例工程", Eq("甲")},
            {"乙", AnyOf(Eq("乙"), Eq(operation == "overwrite" ? "甲" : "乙"))},
            {"新", Eq(operation == "create" ? "模板" : "甲")}};
        if (const QString current = workingSet.currentDesign(); !current.isEmpty()) {
            EXPECT_THAT(marks(), ElementsAre(designs[current]));
        }
        // 示例工程 comes last. By then the working set has held other designs, so 甲 can come only from
        // what was stored.
        for (const QString name : {"乙", "新", "示例工程"}) {
            if (name == "新" && !store.exists(name))
                continue;
            EXPECT_THAT(store.rowsOf(name), SizeIs(1));
            store.switchTo(name, progress);
            EXPECT_THAT(marks(), ElementsAre(designs[name])) << name.toStdString();
        }
    }

    ProjectStore store{workingSet};
    ProgressLog progress;
    const QString pristine = outsideFolder();
    const QString picture = newPicture();
    qint64 duration = 0;
    int steps = 0;
};

TEST_P(Kill, LeavesEachFileOldOrNewAndEachProjectWhole)
{
    workingSet.openTables();
    const QPoint start = ElementFields::of("物品当前选择框", workingSet.record("kiv_item")).storedPlace();
    // Closed so that the victim has the database to itself.
    workingSet.closeTables();
    const auto before = storedFiles();
    // The run without a kill gives the finished state of the files and the duration from which the
    // moments of the kills are drawn.
    ASSERT_FALSE(runVictim(0));
    const auto after = storedFiles();
    ASSERT_TRUE(steps > 0 || after != before) << "the operation did nothing";

    QRandomGenerator random(setting("KIV_STRESS_SEED", 1));
    int halfDone = 0;
    for (int kills = setting("KIV_STRESS_KILLS", 2); kills > 0 && !HasFailure();) {
        startAfresh();
        // The delay lies between 1 and duration, because 0 would mean no kill. A victim that
        // finishes first does not count, and the round is repeated.
        if (!runVictim(1 + random.bounded(duration)))
            continue;
        --kills;

        const auto left = storedFiles();
        halfDone += steps > 0 || (left != before && left != after);
        for (const QString &path : before.keys() + after.keys()) {
            // A file that is absent before and after the kill counts as old. One that existed
            // before and is gone now is neither old nor new, so its loss fails the test.
            const bool isOld = left.contains(path) == before.contains(path) && left[path] == before[path];
            const bool isNew = left.contains(path) && left[path] == after[path];
            EXPECT_TRUE(isOld || isNew) << path.toStdString();
        }
        workingSet.openTables();
        // The login form is built as at a new start, so the checks below see what the user would
        // find then.
        const kivlogin restarted(workingSet);
        expectWholeSteps(start);
        expectWholeProjects();
    }
    std::cout << "kills that left the work half done: " << halfDone << '\n';
}

// Each name goes to the victim's command line and also into the test's name, where only letters,
// digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(Stress, Kill,
                         Values("drag", "swap", "test", "switch", "create", "save", "overwrite"),
                         [](const auto &operation) { return operation.param; });

} // namespace
} // namespace kiv::test
