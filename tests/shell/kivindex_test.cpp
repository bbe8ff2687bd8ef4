/*
 * Drives the hub as a user would: it opens the editors and the project manager, starts the game,
 * saves the design under a name and exports it. The fixture's navigator owns the way between
 * forms, so the tests ask it for the form in front after each step, and they count visible windows
 * to catch one left open. Several tests damage the database on purpose to see where the user ends
 * up after a failure.
 */
#include "shelltest.h"

#include "shell/screens.h"
#include "support/screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

using namespace testing;

namespace kiv::test {
namespace {

class Hub : public ShellTest
{
protected:
    Hub() { navigator.openHub(); }

    static int shownWindows()
    {
        // Counts the visible windows of the whole application, so a former form that was not
        // hidden shows up as a second one.
        return int(std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible));
    }
};

TEST_F(Hub, LeadsToEveryFormAndBack)
{
    for (const ScreenChoice &screen : screenChoices()) {
        push(screen.caption);
        EXPECT_EQ(form().objectName(), screen.form);
        EXPECT_EQ(shownWindows(), 1);
        // Closing an editor leads back to the hub, which the next turn of the loop relies on for
        // its button.
        form().close();
    }
    push("项目管理");
    push("继续编辑");
    EXPECT_EQ(form().objectName(), "kivindex");
    EXPECT_EQ(shownWindows(), 1);
    // Moving between forms must not count as the end of the program.
    EXPECT_EQ(ended.size(), 0);
}

TEST_F(Hub, EachFormFitsALaptopAndEveryButtonThatItShowsCanBeClicked)
{
    // The parameter hides the method of the same name, hence the explicit this.
    const auto expectFit = [this](const QString &form) {
        SCOPED_TRACE(form.toStdString());
        EXPECT_EQ(this->form().objectName(), form);
        EXPECT_EQ(this->form().screen(), &laptopScreen());
        EXPECT_TRUE(liesOnItsScreen(this->form()));
        for (const QAbstractButton *button : this->form().findChildren<QAbstractButton *>()) {
            // The scroll arrows that Qt puts into a tab bar are buttons too, but not ones of the
            // form.
            if (button->isVisible() && !button->parentWidget()->inherits("QTabBar")) {
                EXPECT_TRUE(reachablePoint(*button)) << button->text().toStdString();
            }
        }
    };
    // A design wider than the default makes the editors larger, which is the harder case for
    // fitting.
    workingSet.xt().set({{"主分辨率x", 1280}, {"主分辨率y", 720}});
    navigator.form()->hide();
    // A form opens on the screen of the one shown before it. This one is shown on the laptop
    // screen until the project manager is up, and the later forms follow from there.
    Form before(workingSet, "before", {});
    showOn(before, laptopScreen());
    navigator.openProjectManager();
    before.hide();
    expectFit("kivlogin");
    push("继续编辑");
    expectFit("kivindex");
    // On a laptop the hub fits as it is and must not be wrapped in a scroll area.
    EXPECT_FALSE(form().findChild<QScrollArea *>({}, Qt::FindDirectChildrenOnly));
    for (const ScreenChoice &screen : screenChoices()) {
        push(screen.caption);
        expectFit(screen.form);
        push("返回上级");
        expectFit("kivindex");
    }
}

TEST_F(Hub, OnAScreenTooSmallForItTheHubScrolls)
{
    navigator.form()->hide();
    Form before(workingSet, "before", {});
    // The same device as above, with the smaller screen.
    showOn(before, netbookScreen());
    navigator.openHub();
    before.hide();
    EXPECT_TRUE(liesOnItsScreen(form()));
    // Looks among direct children, so that a scroll area deeper inside the form is not mistaken
    // for the one around the whole hub.
    const auto *view = form().findChild<QScrollArea *>({}, Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->findChild<QWidget *>("pf1"));
}

TEST_F(Hub, AFormThatCannotOpenLeavesTheUserInAnother)
{
    // The equipment screen cannot open without its row, so the hub has to stay in front after the
    // message.
    workingSet.db().write("DELETE FROM kiv_equip");
    push("装备界面设计");
    EXPECT_TRUE(dialogs.takeTexts().join('|').contains("kiv_equip"));
    EXPECT_EQ(form().objectName(), "kivindex");

    push("物品界面设计");
    // The hub cannot open without this column. Reopening the tables makes the change known, and
    // closing the editor then has to fall through to the project manager.
    workingSet.db().write("ALTER TABLE xt DROP 说明");
    workingSet.openTables();
    form().close();
    EXPECT_THAT(dialogs.takeTexts(), SizeIs(1));
    EXPECT_EQ(navigator.form()->objectName(), "kivlogin");
    EXPECT_EQ(shownWindows(), 1);
}

TEST_F(Hub, AsksBeforeQuitting)
{
    // No answer is queued here, so the question counts as declined and the hub stays open.
    EXPECT_FALSE(form().close());
    EXPECT_EQ(ended.size(), 0);
    dialogs.answer(QMessageBox::Yes);
    form().close();
    EXPECT_EQ(ended.size(), 1);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("确定要退出吗？", "确定要退出吗？"));
}

TEST_F(Hub, TestsWithTheMainMenuMap)
{
    // A different map is put in place first, so that equality afterwards proves the copying.
    write("test\\www\\data\\Map001.json", "another");
    push("进入测试");
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), read("data\\主菜单.json"));
    EXPECT_TRUE(gameStarted());
}

TEST_F(Hub, AboutTextIsStoredOnlyByItsBlankLabel)
{
    const QSize size = form().size();
    const QString shipped = workingSet.xt().text("说明");
    push("关于软件");
    auto &text = find<QPlainTextEdit>(form(), "pf4/Edit1");
    EXPECT_TRUE(text.isReadOnly());
    click(find(form(), "编辑说明"));
    type(text, "新说明");
    // Typing alone stores nothing; the new text reaches the table with the click on the label that
    // saves.
    EXPECT_EQ(workingSet.xt().text("说明"), shipped);
    click(find(form(), "保存说明"));
    EXPECT_EQ(workingSet.xt().text("说明"), "新说明");
    push("返 回");
    // The about panel may change the size of the form, but returning has to restore it.
    EXPECT_EQ(form().size(), size);
}

TEST_F(Hub, SaveAsAsksBeforeOverwriting)
{
    push("另存设计");
    type(find(form(), "pf5/Text1"), "副本");
    push("保存设计");
    EXPECT_THAT(dialogs.opened(), ElementsAre(folder().resolve("Project\\副本")));
    EXPECT_TRUE(find(form(), "pf5").isHidden());

    // This file is not in the saved copy yet, so its presence there tells whether the copy was
    // overwritten.
    write("img\\later.jpg", {});
    push("另存设计");
    push("保存设计");
    EXPECT_FALSE(exists("Project\\副本\\img\\later.jpg"));
    dialogs.answer(QMessageBox::Yes);
    // The refusal left the panel open with its name, so the button can be pressed again at once.
    push("保存设计");
    EXPECT_TRUE(exists("Project\\副本\\img\\later.jpg"));
    EXPECT_THAT(dialogs.takeTexts(), AllOf(SizeIs(2), Each(QString("已存在同名设计，是否覆盖保存？"))));
}

TEST_F(Hub, ExportsTheShippedDesignWithoutChangingIt)
{
    const auto design = [&] {
        // A write to the open database would show in this journal, even before it reaches the main
        // file.
        QByteArrayList content = {read("DB\\db.sqlite-wal")};
        for (const ScreenChoice &screen : screenChoices())
            content.append(read(screen.thumbnail));
        return content;
    };
    // Replaced before the snapshot is taken, so that the altered picture counts as part of the
    // design.
    write("img\\item.jpg", "not to be replaced");
    const QByteArrayList before = design();
    const QString package = outsideFolder();
    dialogs.pick(package);
    push("导出脚本");

    EXPECT_THAT(dialogs.opened(), ElementsAre(package));
    EXPECT_TRUE(design() == before);
    // The export must leave this shared value as it was, or later steps would still see the state
    // of the export.
    EXPECT_EQ(workingSet.guanbizhi, 0);
    EXPECT_TRUE(exists(package + "/导出文件（含工程）/说明.txt"));
    // No plug-in names the battle screen's pictures, nor those from which the editors make new buttons.
    const QStringList pictures =
        filesBelow("test\\www\\img")
            .filter(QRegularExpression("^(?!battle|.*(角色图像-|btn_默认\\d|空白选项))"));
    // Both exported trees, the plain files and the one with the project, have to hold the same
    // plug-ins and pictures.
    for (const QString tree : {"/导出文件（纯文件）/www", "/导出文件（含工程）"}) {
        EXPECT_THAT(filesBelow(package + tree + "/js/plugins"), SizeIs(14));
        EXPECT_EQ(filesBelow(package + tree + "/img"), pictures);
    }
}

TEST_F(Hub, ComesBackAfterAFailedExport)
{
    const QSize size = form().size();
    // Makes one of the screens fail in the middle of the export.
    workingSet.db().write("DELETE FROM kiv_equip");
    dialogs.pick(outsideFolder());
    push("导出脚本");

    EXPECT_TRUE(dialogs.takeTexts().join('|').contains("kiv_equip"));
    // The target folder is opened for the user after a success, so nothing may be opened here.
    EXPECT_THAT(dialogs.opened(), IsEmpty());
    EXPECT_EQ(form().size(), size);
    // Shows that the hub is usable again and not left in its state for long work.
    push("进入测试");
    EXPECT_TRUE(gameStarted());
}

TEST_F(Hub, CannotBeClosedOrPressedDuringLongWork)
{
    auto &panel = find<ProgressPanel>(form(), "pf3");
    // The checks run inside the work itself, as the panel covers the form for just that time. A
    // step of 120 is also the width of the bar in pixels.
    panel.run([&](Progress &progress) {
        progress.step(120, "复制中");
        EXPECT_EQ(form().size(), panel.size());
        EXPECT_EQ(find(panel, "s2").width(), 120);
        EXPECT_FALSE(find(form(), "Commandgroup1").isVisible());
        // Closing is refused without a question while the work runs.
        EXPECT_FALSE(form().close());
    });
    EXPECT_TRUE(find(form(), "Commandgroup1").isVisible());
}

} // namespace
} // namespace kiv::test
