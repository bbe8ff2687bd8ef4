/*
 * Works through the pages for backgrounds, particles and circles, which share their control names,
 * so one set of helpers serves all three. Tests act on the controls of the shown page and then
 * compare the boxes, the current record of the table, the picture files and the saved plugin. A
 * helper that opens a dialog queues its answer first and then clicks. The helpers that delete or
 * save also take the messages and expect exactly one, so a test has to take earlier messages
 * before it calls them.
 */
#include "pagestest.h"

#include "core/layers.h"
#include "core/plugins.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace kiv;
using namespace kiv::test;
using testing::ElementsAre;

namespace {

class LayerPages : public PagesTest
{
protected:
    // The result is dereferenced at once, so the table must have a current record; once the last
    // circle is deleted this may not be called.
    Record current(const QString &table) { return *workingSet.table(table).current(); }
    QString shown(const QString &box) const { return control<QLineEdit>(box).text(); }
    bool canSave() const { return control("Command3").isEnabled(); }
    void add() const { click(control("Command1")); }

    void removeCurrent(const QString &question = "确定要删除当前背景吗？")
    {
        dialogs.answer(QMessageBox::Ok);
        click(control("Command2"));
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(question));
    }

    void save(const QString &message)
    {
        click(control("Command3"));
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(message));
    }

    // Returns the bytes of the picked file, for comparison with the copy that the layer keeps.
    QByteArray pick(QSize size = {64, 48})
    {
        const QString file = newPicture(size);
        dialogs.pick(file);
        doubleClick(control("Image1"));
        return read(file);
    }

    /// The layer numbers in the order list.
    QStringList order() const
    {
        const QAbstractItemModel &rows = *control<QTableView>("Grid2").model();
        QStringList numbers;
        for (int row = 0; row < rows.rowCount(); ++row)
            numbers.append(rows.index(row, 0).data().toString());
        return numbers;
    }

    // The panel is looked up in the form, not in the shown page as the other controls are.
    QWidget &preview(const QString &name) const
    {
        click(control("Image1"), Qt::RightButton);
        return find(*hub, name);
    }
};

} // namespace

TEST_F(LayerPages, AValueOutOfRangeBecomesZeroAndIsNoEdit)
{
    open(Particles);
    type(control("混合模式"), "2");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("只能输入0或1值：0=普通，1=叠加"));
    EXPECT_FALSE(canSave());

    // Unlike the refused 2 above, this zero leaves the card with something to save, and the record
    // already holds it.
    type(control("透明度"), "300");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("只能输入0-255的数值"));
    EXPECT_EQ(shown("透明度"), "0");
    EXPECT_EQ(current("kiv_particles").integer("透明度"), 0);
    EXPECT_TRUE(canSave());
}

TEST_F(LayerPages, TheLayerListShowsTheZeroThatReplacesARefusedLevel)
{
    open(Circles);
    const QAbstractItemModel &list = *control<QTableView>("Grid1").model();
    // 12 begins with a 1, which is allowed by itself. The row must end at 0 and not keep that 1.
    type(control("菜单层级"), "12");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has("只能输入0或1值")));
    EXPECT_EQ(list.index(0, 1).data().toString(), "0");
}

TEST_F(LayerPages, TheDefaultLayerHasNoMenuAndStays)
{
    open(Backgrounds);
    click(control("Command2"));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("默认背景只可修改不能删除！"));
    // The first pass sees the default layer. The add() at its end makes a new layer current, which
    // the second pass sees with all three states reversed.
    for (const bool isDefault : {true, false}) {
        EXPECT_EQ(control("底图设置").isVisible(), isDefault);
        EXPECT_NE(control("Combo1").isVisible(), isDefault);
        EXPECT_NE(control("图片层级").isEnabled(), isDefault);
        add();
    }
}

TEST_F(LayerPages, NumbersAreFreeAndPicturesFollowTheirLayer)
{
    open(Backgrounds);
    for (int count = 0; count < 3; ++count)
        add();
    // Deletes a layer from the middle. The one that becomes current still has number 3, so the
    // others are not renumbered.
    clickRow(control("Grid1"), 2);
    removeCurrent();
    const Record third = current("kiv_bg");
    EXPECT_EQ(third.integer("序号"), 3);

    const QByteArray picture = pick();
    // The second pass chooses the menu that the layer already has; a move of the picture onto
    // itself must not lose it.
    for (int times = 0; times < 2; ++times) {
        choose(control("Combo1"), "道具");
        EXPECT_EQ(third.text("背景路径"), "test\\www\\img\\menus\\多层背景_道具_3.png");
        EXPECT_EQ(read(third.text("背景路径")), picture);
    }
    EXPECT_EQ(shown("资源_背景"), "多层背景_道具_3");
    EXPECT_FALSE(exists(layerPicture("多层背景_主菜单_3")));

    add();
    // The gap left by the deleted layer is not filled: the new number follows the 3.
    EXPECT_EQ(current("kiv_bg").integer("序号"), 4);
    removeCurrent();
    EXPECT_EQ(current("kiv_bg"), third);
    removeCurrent();
    EXPECT_FALSE(exists(layerPicture("多层背景_道具_3")));
}

TEST_F(LayerPages, FailedFileStepsAreToldAndLoseNothing)
{
    open(Circles);
    const Record circle = current("kiv_circle");
    const QStringList fields{"魔法圈路径", "资源_魔法圈", "魔法圈x"};
    const QVariantList before = circle.values(fields);
    block(layerPicture("多层魔法圈_技能_1"));
    choose(control("Combo1"), "技能");
    const QList<DialogScript::Message> told = dialogs.takeMessages();
    // Stops the test here if the count is wrong, since told[0] is read next.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, "移动文件发生错误！");
    EXPECT_THAT(told[0].explanation, Has("多层魔法圈_技能_1.png"));
    // The failed move did not undo the choice of menu: this picture is aimed at the same blocked
    // name. Only the path, the resource name and the position are compared with their old values.
    pick();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has("多层魔法圈_技能_1.png")));
    EXPECT_EQ(circle.values(fields), before);
    EXPECT_TRUE(exists(circle.text("魔法圈路径")));
    EXPECT_FALSE(canSave());

    block(pluginPath("Pelna_MenuCircle.js"));
    add();
    click(control("Command3"));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has("Pelna_MenuCircle.js")));
    EXPECT_TRUE(canSave());
}

TEST_F(LayerPages, TheOrderListIsASnapshot)
{
    open(Particles);
    // Layer 1 gets level 5 and layer 2 gets level 2. Sorted by level that gives 2, 1, but the list
    // shows it only after the tab is clicked again.
    for (const char *level : {"5", "2"}) {
        add();
        type(control("图片层级"), level);
    }
    EXPECT_THAT(order(), ElementsAre("0"));
    clickTab(Particles);
    EXPECT_THAT(order(), ElementsAre("2", "1"));

    removeCurrent("确定要删除当前粒子吗？");
    add();
    // The list still reads 2, 1 from before the deletion. Row 1 leads to layer 1 with level 5, and
    // row 0 looks up number 2, which now belongs to the new layer with level 0.
    clickRow(control("Grid2"), 1);
    EXPECT_EQ(shown("图片层级"), "5");
    clickRow(control("Grid2"), 0);
    EXPECT_EQ(shown("图片层级"), "0") << "the new layer has taken the deleted one's number";

    open(Particles);
    EXPECT_EQ(shown("所属菜单"), "主菜单") << "the current record outlives the form";
    type(control("粒子数量"), "7");
    save("多层粒子成功保存！");
    EXPECT_EQ(shown("所属菜单"), "默认粒子");
    EXPECT_THAT(order(), ElementsAre("0"));
    EXPECT_FALSE(canSave());
}

TEST_F(LayerPages, ACustomKeyReachesTheScriptAsTyped)
{
    open(Circles);
    // The quote and the backslash would end or alter a script string if they were written
    // unescaped.
    const QString key = R"(Scene_'a\b)";
    choose(control("Combo1"), "自定义");
    type(control("自定义关键字"), key);
    // The key alone does not turn the save button on, so another setting is changed before the
    // save.
    EXPECT_FALSE(canSave());
    chooseOption(control("魔法圈初始显示"), 2);
    save("多层魔法圈成功保存！");
    EXPECT_EQ(evaluate("Pelna_MenuCircle.js", "Pelnaro.menu_circles[0].menu_key"), key);

    choose(control("Combo1"), "商店");
    EXPECT_EQ(current("kiv_circle").text("自定义关键字"), "");
    EXPECT_FALSE(control("自定义关键字").isEnabled());
}

TEST_F(LayerPages, AHintStandsWhileThePointerIsOnItsControl)
{
    open(Particles);
    const auto &help = control<QPlainTextEdit>("Edit1");
    hover(control("粒子数量"));
    EXPECT_EQ(help.toPlainText(), "粒子的数量。");
    hover(control("Command1"));
    EXPECT_EQ(help.toPlainText(), "");
}

TEST_F(LayerPages, TheLastCircleCanGo)
{
    open(Circles);
    // The text that opens the script is stored in the circle's own record, so it is read while
    // there still is one. It must outlast the deletion of the last circle.
    const QString head = current("kiv_circle").text("魔法圈代码上");
    type(control("透明度"), "1");
    removeCurrent();
    EXPECT_FALSE(preview("cr魔法圈").isVisible());
    // No file is queued for this double click: without a layer there is nothing to pick a picture
    // for.
    doubleClick(control("Image1"));
    save("多层魔法圈成功保存！");
    EXPECT_THAT(plugin("Pelna_MenuCircle.js"), Has(head));

    add();
    save("多层魔法圈成功保存！");
    EXPECT_THAT(plugin("Pelna_MenuCircle.js"), Has(head));
    QWidget &panel = preview("cr魔法圈");
    drag(panel, {5, 5}, QPoint(20, 20));
    EXPECT_FALSE(canSave()) << "there is no picture to place";
}

TEST_F(LayerPages, ACircleIsDraggedIntoPlace)
{
    open(Circles);
    pick({200, 100});
    save("多层魔法圈成功保存！");
    QWidget &circle = find(preview("cr魔法圈"), "魔法圈");
    EXPECT_EQ(hub->size(), QSize(816, 624));
    EXPECT_EQ(circle.pos(), QPoint(0, 0));

    // The stored place is the picture's centre. Moved by 50 and 20, a picture of 200 by 100 has
    // its centre at 50 + 100 = 150 and 20 + 50 = 70.
    drag(circle, {50, 20}, QPoint(100, 50));
    EXPECT_EQ(hub->windowTitle(),
              "魔法圈预览（左键拖动魔法圈，右键单击退出)  分辨率：【816X624】 坐标X：【150】 坐标Y：【70】");
    click(circle, Qt::RightButton);
    EXPECT_EQ(hub->windowTitle(), "标题");
    EXPECT_EQ(shown("平移_魔法圈x"), "150");
    save("多层魔法圈成功保存！");
    EXPECT_THAT(plugin("Pelna_MenuCircle.js"), testing::AllOf(Has("['x'] = 150;"), Has("['y'] = 70;")));
    // Opening the preview again has to turn the centre back into a corner: 150 - 100 = 50 and 70 -
    // 50 = 20. The same widget is used again, so the reference stays good.
    preview("cr魔法圈");
    EXPECT_EQ(circle.pos(), QPoint(50, 20));
}

TEST_F(LayerPages, APreviewCanBeLeftAtAnyResolution)
{
    open(Backgrounds);
    // The title shows the resolution as stored, even 0 or 99999, while the window's height is held
    // between 100 and 1000 so that the panel can still be clicked.
    for (const int side : {0, 8, 640, 99999}) {
        workingSet.xt().set({{"主分辨率x", side}, {"主分辨率y", side}});
        QWidget &panel = preview("cr背景");
        EXPECT_EQ(hub->windowTitle(), QString("背景预览（左键或右键单击退出）  分辨率【%1X%1】").arg(side));
        EXPECT_THAT(hub->height(), testing::AllOf(testing::Ge(100), testing::Le(1000)));
        click(panel);
        EXPECT_EQ(hub->size(), hubSize);
    }
}
