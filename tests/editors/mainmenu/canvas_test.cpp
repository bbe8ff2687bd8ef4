/*
 * Moves, hides and swaps the elements of the main menu canvas and checks what reaches the record,
 * the readout and the picture files. An element has two pairs of fields, x,y for its reference
 * point and left,top for its corner; depending on the element they agree, differ by half a size,
 * or x,y counts from a parent. Fields and files are arranged before open(), and a change made
 * later needs reloadCanvas() to show.
 */
#include "mainmenutest.h"

using namespace kiv;
using namespace kiv::test;

TEST_F(MainMenu, TheShippedDesignIsSound)
{
    open();
    expectSoundDesign();
    EXPECT_EQ(std::ranges::count_if(editor().cr1().findChildren<Element *>(), &Element::isMovable), 55);
    EXPECT_EQ(workingSet.db().read("PRAGMA table_info(kiv_main)").size(), 254);
    EXPECT_EQ(workingSet.db().read("PRAGMA table_info(kiv_main_2)").size(), 68);
    // An image may be missing just for a canvas element without a path; a plain picture must have
    // one, and a path must lead to a readable image.
    for (const Picture *picture : editor().findChildren<Picture *>())
        EXPECT_EQ(picture->image().isNull(), picture->path().isEmpty() && picture->inherits("kiv::Element"));
    EXPECT_EQ(evaluate("KIV_SceneMenu.js", "Tarvessin.scMenu_actor_custom_5"), "1816,1624");
}

TEST_F(MainMenu, OpeningShowsEachKindByItsOwnRule)
{
    set({{"主菜单技能按钮hide", 0},
         {"主菜单按钮名字hide", 0},
         {"主菜单魔法圈hide", 0},
         {"主菜单自定义按钮4hide", 0},
         {"主菜单角色2窗口立绘hide", 0},
         {"主菜单角色5窗口left", -300}});
    remove(image("pictures\\主菜单-前视图3.png"));
    remove(image("menus_button\\btn_自定义4.png"));
    open();

    // The value 0 hides the skill button, the button names and the circle, but shows custom button
    // 4 and portrait 2. Window 3 is gone together with its portrait because the portrait's file
    // was removed.
    for (const char *name : {"主菜单物品按钮", "主菜单自定义按钮4", "主菜单角色2窗口", "主菜单角色2窗口立绘"})
        EXPECT_TRUE(shown(name)) << name;
    for (const char *name :
         {"主菜单技能按钮", "主菜单按钮名字", "主菜单魔法圈", "主菜单自定义按钮1", "主菜单角色3窗口",
          "主菜单角色3窗口立绘", "主菜单角色5窗口", "主菜单角色5窗口立绘", "主菜单角色1头像"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(element("主菜单角色5窗口").x(), -300);
    // Without its own picture the button falls back to the default of the same number.
    EXPECT_EQ(element("主菜单自定义按钮4").path(), image("menus_button\\btn_默认4.png"));
}

TEST_F(MainMenu, EachElementStoresItsReferencePointAndShowsItsPage)
{
    set({{"主菜单自定义按钮3hide", 1}});
    open();
    unlock();
    const struct {
        const char *element;
        const char *place;
        int page;
    } cases[] = {
        {"主菜单时间", "429,566 429,566", 1},    {"主菜单位置", "113,566 113,566", 1},
        {"主菜单金钱", "723,566 675,566", 6},    {"主菜单魔法圈", "119,158 21,60", 5},
        {"主菜单激活按钮", "119,163 89,128", 4}, {"主菜单音乐按钮", "185,427 155,392", 4},
        {"主菜单按钮名字", "89,262 89,262", 4},  {"主菜单自定义按钮3", "53,209 23,174", 4},
        {"角色生命条", "15,108 15,108", 1},      {"角色1名字", "37,8 37,8", 1},
        {"角色1魔法值", "49,132 49,132", 7},     {"主菜单角色4窗口", "663,360 663,360", 2},
    };
    for (const auto &[name, expected, page] : cases) {
        SCOPED_TRACE(name);
        // Going back to page 1 each time makes sure that a later page was reached by this drag and
        // not left over from the case before.
        editor().showPage(1);
        drag(element(name), {3, -2});
        // For the circle 119 - 21 and 158 - 60 both give 98, half its size. The time has its
        // corner as reference point, so its two pairs are equal.
        EXPECT_EQ(place(name), expected);
        EXPECT_EQ(editor().shownPage(), page);
    }

    chooseOption(onPage(1, "Container1/og1"), 1);
    drag(element("主菜单角色2头像"), {3, -2});
    EXPECT_EQ(place("主菜单角色2头像"), "325,27 303,5");
    EXPECT_EQ(editor().shownPage(), 3);
}

TEST_F(MainMenu, ACentreDropsItsHalfTowardZero)
{
    write(image("menus_main\\主菜单-魔法圈.png"), read(newPicture({45, 31})));
    set({{"主菜单魔法圈left", 100}, {"主菜单魔法圈top", 20}});
    open();
    // While the canvas is locked, hovering gives the name but no numbers.
    hover(element("主菜单魔法圈"));
    EXPECT_EQ(readout(), "主菜单魔法圈 0,0 0×0");

    unlock();
    hover(element("主菜单魔法圈"));
    // The halves of 45×31 are 22.5 and 15.5, so 100 and 20 give 122 and 35.
    EXPECT_EQ(place("主菜单魔法圈"), "122,35 100,20");
    press(editor(), Qt::Key_Right);
    EXPECT_EQ(place("主菜单魔法圈"), "123,35 101,20");
    drag(element("主菜单魔法圈"), {-152, 0});
    // The half is added before the fraction is dropped: -51 + 22.5 = -28.5 becomes -28, where
    // adding a half already cut to 22 would give -29.
    EXPECT_EQ(place("主菜单魔法圈"), "-28,35 -51,20");
}

TEST_F(MainMenu, AllPortraitsShareTheOffsetOfTheFirst)
{
    open();
    unlock();
    drag(element("主菜单角色1窗口立绘"), {-30, 8});
    EXPECT_EQ(readout(), "主菜单角色1窗口立绘 -30,-290 138×304");
    // Each portrait stands at -30,-290 from its own window: window 1 at 228,362 puts it at 198,72,
    // and window 8 at 648,374 puts it at 618,84.
    EXPECT_EQ(place("主菜单角色1窗口立绘"), "-30,-290 198,72");
    EXPECT_EQ(place("主菜单角色8窗口立绘"), "-30,-290 618,84");
    EXPECT_EQ(element("主菜单角色2窗口立绘").pos(), QPoint(342, 72));

    // The window carries its portrait without changing the shared offset: 520 - 30 = 490 and 368 -
    // 290 = 78.
    drag(element("主菜单角色3窗口"), {4, 5});
    press(editor(), Qt::Key_Down);
    EXPECT_EQ(place("主菜单角色3窗口"), "520,368 520,368");
    EXPECT_EQ(place("主菜单角色3窗口立绘"), "-30,-290 490,78");
    EXPECT_EQ(place("主菜单角色1窗口立绘"), "-30,-290 198,72");
}

TEST_F(MainMenu, TheOtherWindowsTakeOverAMovedPartAtTheNextReinitialisation)
{
    open();
    unlock();
    hover(element("主菜单角色1窗口/角色1等级"));
    press(editor(), Qt::Key_Up);
    // The copy in window 2 stays at 56 until 角色初始化() passes on the move made in window 1.
    EXPECT_EQ(element("主菜单角色2窗口/角色1等级").y(), 56);
    editor().角色初始化();
    EXPECT_EQ(element("主菜单角色2窗口/角色1等级").y(), 55);
}

TEST_F(MainMenu, LeavingAPartKeepsItsReadoutAndLeavingItsWindowClearsIt)
{
    open();
    Element &window = element("主菜单角色1窗口");
    hover(window);
    hover(window.child("角色1等级"));
    hover(element("主菜单布局图"));
    EXPECT_THAT(readout().toStdString(), testing::StartsWith("角色1等级 "));

    // A help icon keeps the height that was read out.
    const QString height = readout().section("×", 1);
    hover(onPage(2, "Image4"));
    EXPECT_EQ(readout(), "- 0,0 0×" + height);
    // A height of 0 would make the check above prove nothing.
    EXPECT_NE(height, "0");

    hover(window.child("角色1等级"));
    // The pointer passes over the window first, because leaving the window clears the readout and
    // leaving a part does not.
    hover(window);
    hover(element("主菜单布局图"));
    EXPECT_EQ(readout(), " 0,0 0×0");
}

TEST_F(MainMenu, EachSwapReplacesItsOwnFileAndKeepsItsKindOfBackup)
{
    set({{"主菜单自定义按钮2hide", 1}});
    remove(image("menus_button\\btn_自定义2.png"));
    open();
    const struct {
        const char *element;
        const char *file;
        const char *shownBy;
    } cases[] = {
        {"主菜单物品按钮", "menus_button\\btn_道具.png", "主菜单激活按钮"},
        {"主菜单退出按钮", "menus_button\\btn_游戏结束.png", "主菜单退出按钮"},
        {"主菜单自定义按钮2", "menus_button\\btn_自定义2.png", "主菜单自定义按钮2"},
        {"主菜单魔法圈", "menus_main\\主菜单-魔法圈.png", "主菜单魔法圈"},
        {"角色魔法条", "menus_main\\主菜单-魔法条.png", "角色魔法条"},
        {"主菜单角色1窗口", "menus_main\\主菜单-角色面板.png", "主菜单角色1窗口/角色窗口背景"},
        {"主菜单布局图", "menus_main\\主菜单-布局.png", "主菜单布局图"},
    };
    for (const auto &[name, file, shownBy] : cases) {
        SCOPED_TRACE(name);
        const QString chosen = newPicture({41, 42});
        dialogs.pick(chosen);
        doubleClick(element(name));
        EXPECT_EQ(read(image(file)), read(chosen));
        EXPECT_EQ(element(shownBy).image().size(), QSize(41, 42));
    }
    // Seven swaps leave five backups. The item button gets none, custom button 2 had no file to
    // keep, and the circle's backup is named with full-width brackets.
    EXPECT_THAT(filesBelow("img\\temp"),
                testing::UnorderedElementsAre("btn_游戏结束(备份).png", "主菜单-魔法圈（备份）.png",
                                              "主菜单-魔法条(备份).png", "主菜单-角色面板(备份).png",
                                              "主菜单-布局(备份).png"));
}

TEST_F(MainMenu, ReloadingTheCanvasFollowsTheDesignAndTheFiles)
{
    open();
    write(image("menus_main\\主菜单-角色面板.png"), read(newPicture({41, 42})));
    set({{"主菜单金钱left", 7}, {"主菜单自定义按钮9hide", 0}, {"主菜单保存按钮hide", 0}});
    editor().reloadCanvas();
    EXPECT_EQ(element("主菜单角色8窗口/角色窗口背景").size(), QSize(41, 42));
    EXPECT_EQ(element("主菜单金钱").x(), 7);
    // The same 0 shows custom button 9 and hides the save button.
    EXPECT_TRUE(shown("主菜单自定义按钮9"));
    EXPECT_FALSE(shown("主菜单保存按钮"));
}

TEST_F(MainMenu, ThePackHoldsTheCanvasTheFamiliesTheSheetsAndThePlugin)
{
    write(image("pictures\\主菜单-前视图60.png"), read(newPicture()));
    open();
    const QStringList files = packLayout();
    for (const char *file :
         {"menus_main\\主菜单-布局.png", "menus_main\\主菜单-金钱数值.png", "menus_button\\btn_自定义10.png",
          "menus_button\\主菜单-角色头像12.png", "pictures\\主菜单-前视图60.png"})
        EXPECT_THAT(files, testing::Contains(image(file)));
    EXPECT_THAT(files, testing::Contains("test\\www\\js\\plugins\\KIV_SceneMenu.js"));
    // Contains lets surplus files pass, so the total of 47 is checked as well.
    EXPECT_EQ(files.size(), 2 + 9 + 10 + 12 + 9 + 4 + 1);
}
