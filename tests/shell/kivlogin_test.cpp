/*
 * Drives the project manager: the list, the preview, and creating, switching and deleting
 * projects. The fixture saves a second project and makes it current before opening the form, so
 * the first row is another project and the second the current one. The outcome is read from the
 * label of the current project, from the button that continues editing and from whether the
 * program was ended.
 */
#include "shelltest.h"

#include "controls/picture.h"
#include "core/projectstore.h"
#include "support/progresslog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace testing;

namespace kiv::test {
namespace {

class ProjectManager : public ShellTest
{
protected:
    /// Opens on the second of two projects whose names begin alike.
    ProjectManager()
    {
        ProgressLog progress;
        ProjectStore(workingSet).saveAs("示例", progress);
        // Set directly, because saving a copy does not have to make it the current design.
        workingSet.xt().set("当前设计", "示例");
        navigator.openProjectManager();
    }

    QTableView &grid() const { return find<QTableView>(form(), "Grid1"); }
    QString preview() const { return find<Picture>(form(), "Image1").path(); }
    QString current() const { return find<QLabel>(form(), "当前工程").text(); }
    bool canContinue() const { return find(form(), "继续编辑").isEnabled(); }
};

TEST_F(ProjectManager, OpensOnTheCurrentProjectAndPreviewsTheSelectedOne)
{
    EXPECT_EQ(current(), "【示例】");
    // The current name is the beginning of the other one, so a search by prefix would stop at row
    // 0.
    EXPECT_EQ(grid().currentIndex().row(), 1);
    EXPECT_EQ(preview(), "img\\main.jpg");

    clickRow(grid(), 0);
    EXPECT_EQ(find<QPlainTextEdit>(form(), "Edit1").toPlainText(), "双击一个工程名称打开编辑。");
    click(find(form(), "Image1"));
    // Clicking the preview opens the picture of the selected project, not that of the current one.
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("project\\示例工程\\img\\main.jpg"));

    form().close();
    EXPECT_EQ(ended.size(), 1);
}

TEST_F(ProjectManager, ALongNameGivesWayInTheMiddleAndShowsWholeInTheToolTip)
{
    // At 38 characters the name is too wide for the label. It is cut in the middle, so both its
    // beginning and its end with the closing bracket stay readable.
    const QString name = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八";
    workingSet.xt().set("当前设计", name);
    navigator.openProjectManager();
    const auto &label = find<QLabel>(form(), "当前工程");
    const QWidget &version = find(form(), "version");

    EXPECT_THAT(current().toStdString(), StartsWith("【一二"));
    EXPECT_THAT(current().toStdString(), HasSubstr("…"));
    EXPECT_THAT(current().toStdString(), EndsWith("七八】"));
    EXPECT_EQ(label.toolTip(), "【" + name + "】");
    EXPECT_LE(label.fontMetrics().horizontalAdvance(current()), label.contentsRect().width());
    // Both rectangles are brought into the coordinates of the form, since positions within
    // different parents cannot be compared.
    const QRect versionArea(version.mapTo(&form(), QPoint()), version.size());
    EXPECT_FALSE(QRect(label.mapTo(&form(), QPoint()), label.size()).intersects(versionArea));

    workingSet.xt().set("当前设计", "示例");
    navigator.openProjectManager();
    // A name that fits needs no tool tip, so the one of the long name must not linger.
    EXPECT_EQ(find<QLabel>(form(), "当前工程").toolTip(), "");
}

TEST_F(ProjectManager, NewProjectRefusesBadNamesAndThenOpensTheHub)
{
    const struct {
        // The last column is what remains in the box after the refusal: taken and reserved names
        // are cleared, while blanks and bad file names stay for correction.
        QString typed, message, left;
    } refusals[] = {
        {"  ", "设计名称不能为空！", "  "},
        {" 暂无", "【暂无】该名称系统保留！请重新输入！", ""},
        {"默认工程", "【默认工程】该名称系统保留！请重新输入！", ""},
        {"示例工程", "已存在同名设计!请重新输入!", ""},
        {"a\\b", "这个名称不能用作文件名！请重新输入！", "a\\b"},
    };
    push("新建工程");
    auto &box = find<QLineEdit>(form(), "pf1/Text1");
    for (const auto &[typed, message, left] : refusals) {
        type(box, typed);
        push("新建设计");
        // Compares the first line of the message and leaves out any that follow.
        EXPECT_EQ(dialogs.takeTexts().join('|').section('\n', 0, 0), message);
        EXPECT_EQ(box.text(), left);
    }

    // Beginning with a reserved name is allowed, and the spaces around it are trimmed before the
    // project is made.
    type(box, " 暂无2 ");
    push("新建设计");
    EXPECT_EQ(form().windowTitle(), "KIV可视化编辑器  当前设计工程【暂无2】");
    EXPECT_EQ(ended.size(), 0);
}

TEST_F(ProjectManager, OnlyAConfirmedSwitchToAnotherProjectEndsTheProgram)
{
    // No answer is queued, so this switch is declined. The second one is confirmed but leads to
    // the project that is already current, so neither ends the program.
    doubleClickRow(grid(), 0);
    dialogs.answer(QMessageBox::Yes);
    doubleClickRow(grid(), 1);
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("确定要切换到【示例工程】工程吗？", "确定要切换到【示例】工程吗？",
                            "已经是当前工程，无需切换！"));
    EXPECT_EQ(ended.size(), 0);

    dialogs.answer(QMessageBox::Yes);
    doubleClickRow(grid(), 0);
    EXPECT_THAT(dialogs.takeTexts(), SizeIs(1));
    EXPECT_EQ(workingSet.currentDesign(), "示例工程");
    EXPECT_EQ(ended.size(), 1);
}

TEST_F(ProjectManager, AfterAFailedSwitchTheMixtureCannotBeEdited)
{
    const QSize size = form().size();
    // This file exists in the other project alone and its place in the working folder is blocked,
    // so the switch breaks off after it has begun.
    write("Project\\示例工程\\test\\www\\js\\only.js", {});
    block("test\\www\\js\\only.js");
    dialogs.answer(QMessageBox::Yes);
    doubleClickRow(grid(), 0);

    EXPECT_TRUE(dialogs.takeTexts().last().contains("only.js"));
    // The folder may now hold parts of two projects, so no project counts as current and editing
    // cannot continue.
    EXPECT_EQ(current(), "暂无");
    EXPECT_FALSE(canContinue());
    EXPECT_EQ(form().size(), size);
    EXPECT_EQ(ended.size(), 0);
}

TEST_F(ProjectManager, DeletesProjectsUntilNoneIsLeft)
{
    const auto deleteFirst = [&] {
        // Selects row 0 afresh, since the rows move up after a deletion.
        clickRow(grid(), 0);
        dialogs.answer(QMessageBox::Yes);
        push("删除工程");
        EXPECT_THAT(dialogs.takeTexts(),
                    ElementsAre("确定要删除该工程吗？\n请注意！该操作无法恢复！", "删除成功!"));
    };
    deleteFirst();
    EXPECT_FALSE(exists("Project\\示例工程"));
    // The remaining name is the beginning of the deleted one and must not be taken along with it.
    EXPECT_TRUE(exists("Project\\示例"));
    EXPECT_TRUE(canContinue());

    // The row now on top is the current project, so its deletion also clears the label and the
    // preview.
    deleteFirst();
    EXPECT_EQ(current(), "暂无");
    EXPECT_FALSE(canContinue());
    EXPECT_EQ(preview(), "没有图.png");
    // With the list empty, pressing the button once more has no row to act on and must do no harm.
    push("删除工程");
}

} // namespace
} // namespace kiv::test
