/*
 * Drives the page of basic settings and checks what a save leaves in the plugin files, the project
 * rows and the picture folder. The fixture opens the page, and fillAndSave types numbers counting
 * up from 11 into the named boxes, so an expected script shows which box reached which variable.
 * The texts around a script and some of its switches are put into the xt record before the card is
 * saved. Messages gather in dialogs until a test takes them, so their order tells which saves took
 * place.
 */
#include "pagestest.h"

#include "core/plugins.h"

using namespace kiv;
using namespace kiv::test;
using testing::ElementsAre;

namespace {

class BasicSettings : public PagesTest
{
protected:
    BasicSettings() { open(Basic); }

    /// Types 11, 12, ... into the boxes of `numbers` and saves the card.
    void fillAndSave(const QString &card, const QStringList &numbers)
    {
        // The card must hold no unsaved edit when this is called: its button has to be off before
        // the typing and off again after the save.
        QWidget &save = control(card + "/Command1");
        EXPECT_FALSE(save.isEnabled());
        int value = 11;
        for (const QString &field : numbers)
            type(control(field), QString::number(value++));
        click(save);
        EXPECT_FALSE(save.isEnabled());
    }
};

} // namespace

TEST_F(BasicSettings, EachCardWritesItsPlugin)
{
    // The text before a script is the card's own prefix, so a script built from another card's
    // texts would not match.
    for (const QString prefix : {"菜单指针", "外框", "滚动条"})
        workingSet.xt().set({{prefix + "代码上", prefix}, {prefix + "代码下", "尾"}});
    workingSet.xt().set({{"指针滑动动画", 0}, {"指针gif动画", 1}, {"外框是否显示边线", 0}});

    fillAndSave("Container2", {"指针偏移x", "指针偏移y", "指针gif动画帧数", "指针gif动画速度"});
    EXPECT_EQ(plugin("KIV_MenuCursor.js"), "菜单指针\r\n"
                                           "\tTarvessin.mcursor_float = false;\r\n"
                                           "\tTarvessin.mcursor_x = 11;\r\n"
                                           "\tTarvessin.mcursor_y = 12;\r\n"
                                           "\tTarvessin.mcursor_animated = true;\r\n"
                                           "\tTarvessin.mcursor_maxframes = 13;\r\n"
                                           "\tTarvessin.mcursor_animationSpeed = 14;\r\n尾");

    fillAndSave("Container3", {"平移_外框x", "平移_外框y", "外框边角间距x", "外框边角间距y"});
    // The card is saved a second time for this click alone. The script must then have
    // cborder_Slide off and still hold 11 to 14 from the first round.
    click(control("外框是否使用边角滑动效果"), Qt::LeftButton, QPoint(8, 10));
    click(control("Container3/Command1"));
    EXPECT_EQ(plugin("KIV_CursorBorder.js"), "外框\r\n"
                                             "\tTarvessin.cborder_Visible = true;\r\n"
                                             "\tTarvessin.cborder_Line = false;\r\n"
                                             "\tTarvessin.cborder_Slide = false;\r\n"
                                             "\tTarvessin.cborder_Xaxis = 11;\r\n"
                                             "\tTarvessin.cborder_Yaxis = 12;\r\n"
                                             "\tTarvessin.cborder_LayoutXaxis = 13;\r\n"
                                             "\tTarvessin.cborder_LayoutYaxis = 14;\r\n尾");

    for (const char *pager : {"上一页", "下一页", "下一页"})
        click(control(pager));
    fillAndSave("Container4", {"外框偏移x", "外框偏移y", "内条偏移x", "内条偏移y"});
    EXPECT_EQ(plugin("KIV_Scrollbar.js"), "滚动条\r\n"
                                          "\tTarvessin.scrollBarAlwaysVisible = false;\r\n"
                                          "\tTarvessin.scrollBarX = 11;\r\n"
                                          "\tTarvessin.scrollBarY = 12;\r\n"
                                          "\tTarvessin.scrollBar_ButtonX = 13;\r\n"
                                          "\tTarvessin.scrollBar_ButtonY = 14;\r\n尾");
    // The border's message comes twice because its card was saved twice.
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("菜单指针设置保存成功！", "选项外框设置保存成功！",
                                                 "选项外框设置保存成功！", "滚动条设置保存成功！"));
}

TEST_F(BasicSettings, TheResolutionReachesTheGameAndItsOwnProjectRow)
{
    const Record own = workingSet.kiv_project().record();
    // The second name is the current one plus a 2, so a save that matched names by their beginning
    // would change both rows.
    const Record other = workingSet.kiv_project().append({{"工程名称", workingSet.currentDesign() + "2"}});
    // x gets 11 and y gets 12, hence a ScreenHeight of 12 and a row of 11X12.
    fillAndSave("Container1", {"主分辨率x", "主分辨率y"});
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("分辨率保存成功！"));
    EXPECT_EQ(evaluate("ZUR_CoreEngine.js", "Quesht.Param.ScreenHeight"), 12);
    EXPECT_EQ(own.text("工程分辨率"), "11X12");
    EXPECT_EQ(other.text("工程分辨率"), "816X624");
}

TEST_F(BasicSettings, ARefusedOrFailedSaveCanBeTriedAgain)
{
    QWidget &save = control("Container1/Command1");
    const QString before = plugin("ZUR_CoreEngine.js");
    type(control("主分辨率y"), "0");
    click(save);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has("不能小于1")));
    EXPECT_EQ(plugin("ZUR_CoreEngine.js"), before);

    // The earlier refusal must not hinder this try, which gets past the range check and fails at
    // the file.
    block(pluginPath("ZUR_CoreEngine.js"));
    type(control("主分辨率y"), "720");
    click(save);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has("ZUR_CoreEngine.js")));
    EXPECT_TRUE(save.isEnabled());
    // The plugin could not be written, so the row keeps its former size; otherwise it would
    // disagree with the game.
    EXPECT_EQ(workingSet.kiv_project().record().text("工程分辨率"), "816X624");
}

TEST_F(BasicSettings, APictureIsSwappedWithABackupAndNeedsNoSave)
{
    const QString cursor = "test\\www\\img\\system\\菜单指针.png";
    // Read before the swap, which puts the new picture under the same name.
    const QByteArray old = read(cursor);
    const QString picked = newPicture();
    dialogs.pick(picked);
    doubleClick(control("菜单指针"));
    EXPECT_EQ(read(cursor), read(picked));
    EXPECT_EQ(read("img\\temp\\菜单指针(备份).png"), old);
    EXPECT_FALSE(control("Container2/Command1").isEnabled());
}

TEST_F(BasicSettings, TheShippedPluginsRun)
{
    // Each script is run, not just searched, and has to set its own flag in Imported.
    for (const QString name : {"KIV_MenuCursor", "KIV_CursorBorder", "KIV_Scrollbar", "Pelna_MenuBackground",
                               "Pelna_MenuParticle", "Pelna_MenuCircle"})
        EXPECT_EQ(evaluate(name + ".js", "Imported." + name), true);
}
