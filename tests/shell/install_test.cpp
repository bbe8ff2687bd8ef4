/*
 * Runs the real CMake installation into a folder outside the program's own and looks at the files
 * it leaves. A repeated installation has to renew the programs yet respect what the user changed
 * or deleted, while one that stopped halfway has to be completed by the next run.
 */
#include "support/programtest.h"

#include <QProcess>

using namespace testing;

namespace kiv::test {
namespace {

class Install : public ProgramTest
{
protected:
    bool install(const QStringList &options = {}) const
    {
        // Success means exit code 0; a run that cannot be started gives a negative code and counts
        // as failed.
        return QProcess::execute(KIV_CMAKE,
                                 QStringList{"--install", KIV_BUILD, "--prefix", root} + options) == 0;
    }

    QString at(const QString &path) const { return root + '/' + path; }

    // The space, the brackets and the Chinese characters test the quoting, as brackets have a
    // meaning in CMake's file patterns.
    const QString root = outsideFolder("新 [目录]");
};

TEST_F(Install, AgainChangesNothingThatIsTheUsers)
{
    const QStringList changed = {"data/kiv_project.sqlite", "test/game.exe",
                                 "test/www/js/plugins/ZUR_CoreEngine.js", "img/logo.png",
                                 "Project/默认工程/DB/db.sqlite"};
    const QStringList deleted = {"DB", "Project/示例工程", "img/item.jpg", "test/www/img/system/菜单指针.png",
                                 "Project/KIV程序/data"};
    ASSERT_TRUE(install());
    // The workbench is a component of its own that the plain installation leaves out.
    EXPECT_FALSE(exists(at("kiv-workbench")));
    // kiv is overwritten as well, but as a program it has to be replaced, unlike the files in the
    // list.
    for (const QString &path : changed + QStringList{"kiv"})
        write(at(path), "mine");
    // The main menu map is removed along with the user's deletions, yet it is expected back.
    for (const QString &path : deleted + QStringList{"data/主菜单.json"})
        remove(at(path));

    ASSERT_TRUE(install());
    for (const QString &path : changed)
        EXPECT_EQ(read(at(path)), "mine") << path.toStdString();
    for (const QString &path : deleted)
        EXPECT_FALSE(exists(at(path))) << path.toStdString();
    EXPECT_NE(read(at("kiv")), "mine");
    EXPECT_TRUE(exists(at("data/主菜单.json")));

    write(at("test/game.exe"), "an older kiv-stand-in-game");
    ASSERT_TRUE(install());
    EXPECT_TRUE(QFileInfo(at("test/game.exe")).isExecutable());
}

TEST_F(Install, CompletesAFirstInstallationThatStopped)
{
    // A file where a folder is needed makes the installation fail partway.
    write(at("test/www/img"), "in the way");
    ASSERT_FALSE(install());
    // A stopped run must leave no kiv behind. The next one then has to bring the whole set of
    // files, whereas after a finished run deleted files stay away, as the test above shows.
    EXPECT_FALSE(exists(at("kiv")));

    remove(at("test/www/img"));
    ASSERT_TRUE(install({"--component", "workbench"}));
    QStringList files = filesBelow(root);
    // The programs are built and not shipped as data, so they are taken out before the comparison.
    for (const char *program : {"kiv", "kiv-workbench", "test\\game.exe"})
        files.removeOne(program);
    EXPECT_TRUE(files == filesBelow(shippedFolder()));

    QProcess workbench;
    // An unknown form name must end the program with an error that names the possible forms.
    workbench.start(at("kiv-workbench"), {"unknown"});
    ASSERT_TRUE(workbench.waitForFinished());
    EXPECT_NE(workbench.exitCode(), 0);
    EXPECT_THAT(workbench.readAllStandardError().toStdString(), HasSubstr("kivtest2"));
}

} // namespace
} // namespace kiv::test
