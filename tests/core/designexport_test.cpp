/*
 * Tests exportDesign from end to end in a temporary program folder, covering which files are
 * taken, how progress is reported, and what happens with repeated exports, differing spellings,
 * refused targets and failed copies. The tests fill canvases and project files, call exportTo, and
 * then inspect the two exported trees and the logged steps.
 */
#include "core/designexport.h"

#include "core/imagefamily.h"
#include "core/layers.h"
#include "core/plugins.h"
#include "platform/failure.h"
#include "support/programtest.h"
#include "support/progresslog.h"

#include <QDir>

using namespace testing;

namespace kiv::test {
namespace {

class DesignExport : public ProgramTest
{
protected:
    // Clears the log so that checks see only the latest run. The lambda stands in for running the
    // forms: it returns the pictures listed for a form, or none if the test set nothing.
    void exportTo(const QString &target)
    {
        progress.steps.clear();
        const auto hiddenRun = [this](const QString &form) { return canvases.value(form); };
        exportDesign(workingSet, target, hiddenRun, progress);
    }

    qsizetype stepsOf(const QString &caption) const { return progress.steps.filter(caption).size(); }

    const QString package = outsideFolder();
    const QString pure = package + "/导出文件（纯文件）/www/";
    const QString merged = package + "/导出文件（含工程）/";
    QHash<QString, QStringList> canvases;
    ProgressLog progress;
};

TEST_F(DesignExport, TakesWhatTheDesignUsesAndNothingElse)
{
    const QStringList used = {"x/画布.png", "x/插件点名.png", "menus_actorwindow/技能界面-角色头像_60.png",
                              "menus_actorwindow/装备界面-角色头像_59.png"};
    const QStringList unused = {"x/无用.png", "pictures/存档-前视图61.png"};
    // Each file contains its own path, so reading a copy proves which file it came from.
    for (const QString &picture : used + unused)
        write(gameImage(picture), picture.toUtf8());
    // The unpaired apostrophe in the comment must not upset the search for the quoted name on the
    // next line.
    write(pluginPath("KIV_SceneItem.js"), "// it's old\r\nlist[0] = '插件点名';");
    // One path differs in case and slashes from the file on disk, and the last names a file that
    // does not exist, which must not make the export fail.
    canvases["kivitem"] = {"TEST\\www\\img\\x\\画布.png", "img\\状态.png", "状态.png",
                           gameImage("x\\缺失.png")};
    exportTo(package);

    for (const QString &tree : {pure, merged}) {
        for (const QString &picture : used)
            EXPECT_EQ(read(tree + "img/" + picture), picture.toUtf8());
        for (const QString &picture : unused)
            EXPECT_FALSE(exists(tree + "img/" + picture));
        EXPECT_EQ(read(tree + "js/plugins/KIV_SceneItem.js"), read(pluginPath("KIV_SceneItem.js")));
    }
    // Hidden entries are listed too, so leftovers of the export would be noticed.
    EXPECT_THAT(QDir(package).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                UnorderedElementsAre("导出文件（纯文件）", "导出文件（含工程）", "插件排序.jpg"));
}

TEST_F(DesignExport, TheBarStepsByPictureUntilItIsFull)
{
    const Layers circles(workingSet, circleLayers);
    circles.add();
    circles.add();
    // Leaves a record marked as deleted in the table, to be compared with the number of steps
    // reported below.
    circles.table().current()->markDeleted();
    exportTo(package);

    EXPECT_THAT(progress.steps.first(3),
                ElementsAre("10 开始处理，请耐心等候...... 1000", "15 导出过程中请勿关闭软件...... 1000",
                            "16 物品界面图片导出中...... 0"));
    EXPECT_EQ(stepsOf("存档界面图片导出中......"), 1);
    EXPECT_EQ(stepsOf("多层魔法圈导出中......"), circles.table().records().size());

    // Enough entries to drive the bar to its end, where it must stay at 450 rather than run on.
    canvases["kivmain"] = QStringList(500, "img\\logo.png");
    exportTo(package);
    EXPECT_THAT(progress.steps.last(2),
                ElementsAre("450 主菜单界面图片导出中...... 0", "450 设计已成功导出！ 1000"));
}

TEST_F(DesignExport, UpdatesItsPackageAndLeavesTheUsersFoldersAlone)
{
    write("KIV程序\\mine", {});
    const auto ownFiles = [&] { return filesBelow("img") + filesBelow("test") + filesBelow("KIV程序"); };
    const QStringList before = ownFiles();
    // Exports into the program's own root, then once more over the first result after a plugin has
    // changed.
    exportTo(folder().root());
    write(pluginPath("KIV_Scrollbar.js"), "newer");
    exportTo(folder().root());

    EXPECT_EQ(ownFiles(), before);
    EXPECT_EQ(read("导出文件（纯文件）\\www\\js\\plugins\\KIV_Scrollbar.js"), "newer");
    EXPECT_EQ(read("导出文件（含工程）\\js\\plugins\\KIV_Scrollbar.js"), "newer");
    EXPECT_FALSE(exists("导出文件（含工程）\\KIV程序"));
}

TEST_F(DesignExport, NeverSpellsOneNameInTwoWays)
{
    write(gameImage("x\\a.png"), "a");
    write(gameImage("x\\b.png"), "b");
    // The target already holds this picture in capitals. The export must overwrite it under that
    // name, and put b.png into the same folder although the canvas spells the folder differently.
    write(pure + "IMG/X/A.PNG", "older");
    canvases["kivitem"] = {gameImage("x\\a.png"), gameImage("X\\b.png")};
    exportTo(package);

    EXPECT_THAT(filesBelow(pure + "IMG/X"), ElementsAre("A.PNG", "b.png"));
    EXPECT_EQ(read(pure + "IMG/X/A.PNG"), "a");
    EXPECT_THAT(filesBelow(merged + "img/x"), ElementsAre("a.png", "b.png"));
}

TEST_F(DesignExport, RefusesBeforeItWritesAnything)
{
    const QStringList before = filesBelow({});
    for (const char *inside : {"Project\\KIV程序", "Project\\KIV程序\\data", "test\\www\\img\\system"})
        EXPECT_THROW(exportTo(folder().resolve(inside)), Failure) << inside;
    // An unchanged listing shows that the refusal came before any file was created.
    EXPECT_EQ(filesBelow({}), before);

    remove("Project\\KIV程序");
    EXPECT_THAT([&] { exportTo(package); }, ThrowsMessage<Failure>(HasSubstr("KIV程序")));
    EXPECT_TRUE(QDir(package).isEmpty());
}

TEST_F(DesignExport, NamesEveryFileThatItCouldNotCopy)
{
    remove(pluginPath("KIV_SceneFile.js"));
    block(merged + "img/system/菜单指针.png");
    workingSet.guanbizhi = 1;

    // Both names must appear in one message, so the export has to go on after the first failure
    // and report at the end.
    EXPECT_THAT([&] { exportTo(package); },
                ThrowsMessage<Failure>(AllOf(HasSubstr("KIV_SceneFile.js"), HasSubstr("菜单指针.png"))));
    EXPECT_EQ(stepsOf("设计已成功导出！"), 0);
    // Set to 1 before the export, the value must be back at 0 even though the export threw.
    EXPECT_EQ(workingSet.guanbizhi, 0);
}

} // namespace
} // namespace kiv::test
