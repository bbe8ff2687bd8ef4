/*
 * Works the controls on the pages of the main menu editor and checks that a choice reaches its
 * field, the canvas and the control itself. Combo1 picks the window, avatar or button that the
 * controls beside it act on, so it is set before them. Hiding stores a far-off x,y, and the tests
 * follow what becomes of left,top, which differs between windows, avatars and buttons.
 */
#include "mainmenutest.h"

using namespace kiv;
using namespace kiv::test;

TEST_F(MainMenu, EveryBoxWritesItsOwnField)
{
    struct Box {
        int page;
        const char *path;
        const char *field;
    };
    const Box numbers[] = {
        {1, "Container2/Text10", "主菜单时间字号"},
        {1, "Container2/Text1", "主菜单位置字号"},
        {2, "Container2/Text10", "主菜单角色窗口偏移x"},
        {2, "Container2/Text1", "主菜单角色窗口偏移y"},
        {2, "Container2/Text2", "主菜单角色名字字号"},
        {3, "Container1/Text2", "主菜单未选中按钮透明度"},
        {3, "Container1/Text1", "浮动偏移量"},
        {4, "Container2/Text10", "主菜单按钮名字字号"},
        {4, "Container2/Text1", "主菜单按钮名字起点x"},
        {4, "Container2/Text2", "主菜单按钮名字起点y"},
        {7, "cr1/Text1", "血条类最大偏移值x"},
        {7, "cr1/Text2", "血条类最大偏移值y"},
        {7, "cr1/Text3", "血条类最小偏移值x"},
        {7, "cr1/Text4", "血条类最小偏移值y"},
        {7, "cr1/Text5", "菜单等级偏移值x"},
        {7, "cr1/Text6", "菜单等级偏移值y"},
    };
    const Box switches[] = {
        {3, "Container1/og1", "缩放效果"},           {3, "Container1/Optiongroup2", "闪烁效果"},
        {3, "Container1/Optiongroup1", "左右浮动"},  {3, "Container1/Optiongroup3", "上下浮动"},
        {4, "Container2/og1", "主菜单按钮名字hide"}, {5, "Container1/og1", "主菜单魔法圈hide"},
    };
    open();
    for (const auto &[page, path, field] : numbers) {
        type(onPage(page, path), "-73");
        EXPECT_EQ(stored(field), "-73") << field;
    }
    for (const auto &[page, path, field] : switches) {
        // Ends on 2, which leaves each switch off for the checks below.
        for (const int value : {1, 2}) {
            chooseOption(onPage(page, path), value);
            EXPECT_EQ(stored(field).toInt(), value) << field;
        }
    }
    type(onPage(5, "Text1"), "-0.025");
    EXPECT_EQ(stored("主菜单魔法圈xz"), "-0.025");
    // Both switches now hold 2, yet just the circle leaves the canvas; the button names still
    // show.
    EXPECT_FALSE(shown("主菜单魔法圈"));
    EXPECT_TRUE(shown("主菜单按钮名字"));
}

TEST_F(MainMenu, AHiddenWindowLeavesTheScreenAndComesBackInItsCentre)
{
    open();
    choose(onPage(2, "Combo1"), "3");
    chooseOption(onPage(2, "og1"), 2);
    EXPECT_EQ(place("主菜单角色3窗口"), "1816,1624 516,362");
    EXPECT_EQ(stored("主菜单角色3窗口立绘hide"), "2");
    EXPECT_FALSE(shown("主菜单角色3窗口") || shown("主菜单角色3窗口立绘"));

    chooseOption(onPage(2, "og1"), 1);
    // The window comes back at 339,220 and not at its former 516,362. Its portrait keeps the
    // offset 0,-298, so 220 - 298 = -78.
    EXPECT_EQ(place("主菜单角色3窗口"), "339,220 339,220");
    EXPECT_EQ(element("主菜单角色3窗口立绘").pos(), QPoint(339, -78));
    EXPECT_TRUE(shown("主菜单角色3窗口") && shown("主菜单角色3窗口立绘"));
}

TEST_F(MainMenu, AHiddenAvatarLeavesTheCanvasAndComesBackInItsCentre)
{
    open();
    choose(onPage(3, "Combo1"), "12");
    chooseOption(onPage(3, "cr1/og1"), 2);
    // Unlike a window, a hidden avatar has its left,top overwritten too.
    EXPECT_EQ(place("主菜单角色12头像"), "1816,1624 1816,1624");
    chooseOption(onPage(3, "cr1/og1"), 1);
    // x,y is the avatar's centre: 386 + 22 = 408 and 290 + 22 = 312.
    EXPECT_EQ(place("主菜单角色12头像"), "408,312 386,290");
    EXPECT_EQ(element("主菜单角色12头像").pos(), QPoint(386, 290));
    EXPECT_TRUE(shown("主菜单角色12头像"));
    EXPECT_FALSE(shown("主菜单角色11头像"));
}

TEST_F(MainMenu, AChoiceThatCannotBeStoredWholeChangesNothing)
{
    open();
    // SQLite now refuses an update of the window's x, so the choice cannot be stored whole. The
    // portrait's switch has to stay at 1, and the option has to go back to it.
    workingSet.db().write("CREATE TRIGGER refuse AFTER UPDATE OF 主菜单角色1窗口x ON kiv_main "
                          "BEGIN SELECT RAISE(ABORT, 'no'); END");
    chooseOption(onPage(2, "og1"), 2);
    EXPECT_THAT(dialogs.takeTexts(), testing::ElementsAre(Has("db.sqlite")));
    EXPECT_EQ(stored("主菜单角色1窗口立绘hide"), "1");
    EXPECT_EQ(control<OptionGroup>("Page2/og1").value(), 1);
    EXPECT_TRUE(shown("主菜单角色1窗口"));
}

TEST_F(MainMenu, OnlyTheFirstSlotsReachTheCanvas)
{
    open();
    choose(onPage(2, "Combo1"), "9");
    // Slot 9 takes a picture file but has no window on the canvas, so the option is not offered.
    EXPECT_FALSE(onPage(2, "og1").isVisible());
    dialogs.pick(newPicture());
    doubleClick(onPage(2, "Image1"));
    EXPECT_TRUE(exists(image("pictures\\主菜单-前视图9.png")));

    choose(onPage(2, "Combo1"), "8");
    dialogs.pick(newPicture({41, 42}));
    doubleClick(onPage(2, "Image1"));
    EXPECT_EQ(element("主菜单角色8窗口立绘").size(), QSize(41, 42));
    EXPECT_TRUE(shown("主菜单角色8窗口立绘"));
    EXPECT_FALSE(shown("主菜单角色8窗口"));

    choose(onPage(2, "Combo1"), "2");
    click(onPage(2, "cr1/Command1"));
    EXPECT_FALSE(shown("主菜单角色2窗口立绘"));
    EXPECT_TRUE(shown("主菜单角色2窗口"));
    // Option 1 shows window 3 in the test further up, but after Command1 on slot 2 it hides the
    // window instead.
    chooseOption(onPage(2, "og1"), 1);
    EXPECT_FALSE(shown("主菜单角色2窗口"));
}

TEST_F(MainMenu, AButtonKeepsItsPlaceAndKeywordWhileItIsHidden)
{
    open();
    choose(onPage(4, "cr1/Combo1"), "防具");
    chooseOption(onPage(4, "cr1/og1"), 2);
    // x,y mark the button as hidden while left,top remember its place, so x,y can be worked out
    // again: 152 + 30 = 182 and 314 + 35 = 349.
    EXPECT_EQ(place("主菜单装备按钮"), "2000,2000 152,314");
    EXPECT_FALSE(shown("主菜单装备按钮"));
    chooseOption(onPage(4, "cr1/og1"), 1);
    EXPECT_EQ(place("主菜单装备按钮"), "182,349 152,314");

    choose(onPage(4, "cr2/Combo1"), "自定义按钮-4");
    type(onPage(4, "cr2/Text1"), "任务");
    chooseOption(onPage(4, "cr2/og1"), 1);
    // Changing the choice has to bring up the values of button 5 and leave those of button 4 as
    // stored.
    choose(onPage(4, "cr2/Combo1"), "自定义按钮-5");
    EXPECT_EQ(place("主菜单自定义按钮4"), "182,211 152,176");
    EXPECT_EQ(stored("主菜单自定义按钮4code"), "任务");
    EXPECT_TRUE(shown("主菜单自定义按钮4"));
    EXPECT_EQ(control<OptionGroup>("Page4/cr2/og1").value(), 2);
    EXPECT_EQ(control<QLineEdit>("Page4/cr2/Text1").text(), "");
}
