/*
 * Drives the component type form through its own controls: hints under the pointer, two rows of
 * tabs, the checks on creating a component, and two backup buttons. Messages are collected by the
 * fixture's dialogs, and the effects are read back from the working set and the folder.
 */
#include "prototype/kivtest2.h"

#include "support/programtest.h"

#include <QPlainTextEdit>
#include <QTabWidget>

using namespace kiv;
using namespace kiv::test;
using testing::ElementsAre;

namespace {

class TypeForm : public ProgramTest
{
protected:
    TypeForm() { showAndActivate(form); }

    kivtest2 form{workingSet};
};

} // namespace

TEST_F(TypeForm, AHintLastsUntilThePointerReachesAnEmptySpot)
{
    const auto &hints = find<QPlainTextEdit>(form, "edit2");
    hover(find(form, "TXT组件名称"));
    EXPECT_EQ(hints.toPlainText(), "组件的名称，组件的唯一标示，不可重复。");
    // The point lies on the shape near its corner, clear of the controls, so the hint has to go.
    hover(find(form, "Shape1"), QPoint(3, 3));
    EXPECT_EQ(hints.toPlainText(), "");
}

TEST_F(TypeForm, TheTabsOfBothRowsTurnThePages)
{
    EXPECT_GT(find(form, "Tab10").y(), find(form, "Tab1").y());
    click(find(form, "Tab10"));
    // Indexes count from zero, so the tenth tab shows page 9.
    EXPECT_EQ(find<QTabWidget>(form, "Pageframe1/Page1/Pageframe1").currentIndex(), 9);
    click(find(form, "Tab1"));
    EXPECT_TRUE(find(form, "TXT组件名称").isVisible());
}

TEST_F(TypeForm, CreatingChecksTheNameAndEndsForWantOfAPicture)
{
    workingSet.table("kiv_botton").append({{"组件名称", "旧"}});
    // The three names are empty, taken and free. The free one passes both name checks and stops at
    // the missing picture, so the table keeps its single row.
    for (const char *name : {"", "旧", "新"}) {
        type(find(form, "TXT组件名称"), name);
        click(find(form, "Command1"));
    }
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("组件名称不能为空！", "【旧】组件已经存在！", Has("图片")));
    EXPECT_EQ(workingSet.table("kiv_botton").records().size(), 1);
}

TEST_F(TypeForm, TheBackupsHoldAWholeDesignAndLeaveTheTablesOpen)
{
    // The backup is opened afresh for each reading and closed again on return, so that the next
    // button can replace the file.
    const auto backedUpWidth = [this] {
        Database backup(folder().resolve("backup\\DB\\db.sqlite"));
        backup.open();
        return backup.table("xt").record().integer("主分辨率x");
    };
    workingSet.xt().set("主分辨率x", 1000);
    click(find(form, "Command2"));
    EXPECT_EQ(backedUpWidth(), 1000);
    click(find(form, "Command3"));
    // Command3 takes its backup from a design that still has 816, not from the working set, which
    // stays at 1000.
    EXPECT_EQ(backedUpWidth(), 816);

    EXPECT_EQ(workingSet.xt().integer("主分辨率x"), 1000);
    EXPECT_TRUE(exists("backup\\img\\item.jpg"));
    for (const QString part : {"test\\www\\img", "test\\www\\js"})
        EXPECT_EQ(filesBelow("backup\\" + part), filesBelow(part));
}
