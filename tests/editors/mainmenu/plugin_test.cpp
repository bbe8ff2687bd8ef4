/*
 * Builds the whole text of KIV_SceneMenu.js in step with the fields that feed it and compares it
 * with the written file, then checks that a test run carries fresh edits into the game. The
 * expected text grows in the order of the plugin, so a new section has to be added at its own
 * place. Fields and pictures may be changed between the sections because the editor is opened
 * after the last of them.
 */
#include "mainmenutest.h"

using namespace kiv;
using namespace kiv::test;

namespace {

/// A field, the value that it is given, and the line that this makes.
const struct {
    // Empty for a line that no field feeds.
    QString field;
    // A double because of the one fraction, -0.25; whole numbers are written without a decimal
    // point.
    double value;
    const char *line;
} parameters[] = {
    {"主菜单角色窗口偏移x", 1, "scMenu_layoutStatusX = 1 ;"},
    {"主菜单角色窗口偏移y", 2, "scMenu_layoutStatusY = 2 ;"},
    {"主菜单角色1窗口立绘x", 3, "scMenu_CharX = 3 ;"},
    {"主菜单角色1窗口立绘y", 4, "scMenu_CharY = 4 ;"},
    {"角色生命条x", 5, "scMenu_HPMeterX = 5 ;"},
    {"角色生命条y", 6, "scMenu_HPMeterY = 6 ;"},
    {"角色魔法条x", 7, "scMenu_MPMeterX = 7 ;"},
    {"角色魔法条y", 8, "scMenu_MPMeterY = 8 ;"},
    {"角色1生命值x", 9, "scMenu_HPNumberX = 3009 ;"},
    {"角色1生命值y", 10, "scMenu_HPNumberY = 4010 ;"},
    {"角色1生命最大值x", 11, "scMenu_HPNumber2X = 1011 ;"},
    {"角色1生命最大值y", 12, "scMenu_HPNumber2Y = 2012 ;"},
    {"角色1魔法值x", 13, "scMenu_MPNumberX = 3013 ;"},
    {"角色1魔法值y", 14, "scMenu_MPNumberY = 4014 ;"},
    {"角色1魔法最大值x", 15, "scMenu_MPNumber2X = 1015 ;"},
    {"角色1魔法最大值y", 16, "scMenu_MPNumber2Y = 2016 ;"},
    {"角色1等级x", 17, "scMenu_LVNumberX = 5017 ;"},
    {"角色1等级y", 18, "scMenu_LVNumberY = 6018 ;"},
    {"角色1状态x", 19, "scMenu_statesX = 19 ;"},
    {"角色1状态y", 20, "scMenu_statesY = 20 ;"},
    {"角色1名字x", 21, "scMenu_NameX = 21 ;"},
    {"角色1名字y", 22, "scMenu_NameY = 22 ;"},
    {"主菜单角色名字字号", 23, "scMenu_NameFontSize = 23 ;"},
    {"主菜单激活按钮x", 24, "scMenu_ComWX = 24 ;"},
    {"主菜单激活按钮y", 25, "scMenu_ComWY = 25 ;"},
    {"主菜单按钮名字hide", 1, "scMenu_ComNameVisible = true ;"},
    {"主菜单按钮名字x", 27, "scMenu_ComNameX = 27 ;"},
    {"主菜单按钮名字y", 28, "scMenu_ComNameY = 28 ;"},
    {"主菜单按钮名字起点x", 29, "scMenu_ComName_slideX = 29 ;"},
    {"主菜单按钮名字起点y", 30, "scMenu_ComName_slideY = 30 ;"},
    {"主菜单按钮名字字号", 31, "scMenu_ComNameFontSize = 31 ;"},
    {"主菜单金钱x", 32, "scMenu_GoldNumberX = 32 ;"},
    {"主菜单金钱y", 33, "scMenu_GoldNumberY = 33 ;"},
    {"主菜单时间x", 34, "scMenu_playTimeNumberX = 34 ;"},
    {"主菜单时间y", 35, "scMenu_playTimeNumberY = 35 ;"},
    {"主菜单时间字号", 36, "scMenu_playTimeNumberFontSize = 36 ;"},
    {"主菜单位置x", 37, "scMenu_locationX = 37 ;"},
    {"主菜单位置y", 38, "scMenu_locationY = 38 ;"},
    {"主菜单位置字号", 39, "scMenu_locationFontSize = 39 ;"},
    {"主菜单魔法圈hide", 2, "scMenu_MagicCircleV = false;"},
    {"主菜单魔法圈x", 41, "scMenu_MagicCircleX = 41 ;"},
    {"主菜单魔法圈y", 42, "scMenu_MagicCircleY = 42 ;"},
    {"主菜单魔法圈xz", -0.25, "scMenu_MagicCircleR = -0.25 ;"},
    {"", 0, "scMenu_pos_fix_char_h = 1;"},
    {"", 0, "scMenu_pos_fix_status_h = 1;"},
    {"主菜单未选中按钮透明度", 46, "scMenu_btn_unselect_opacity = 46 ;"},
    {"缩放效果", 1, "scMenu_btn_a_zoom = true ;"},
    {"闪烁效果", 0, "scMenu_btn_a_flash = false ;"},
    {"浮动偏移量", 49, "scMenu_btn_a_float_var = 49 ;"},
    {"左右浮动", 3, "scMenu_btn_a_float_lr = false ;"},
    {"上下浮动", 1, "scMenu_btn_a_float_ud = true ;"},
};

} // namespace

TEST_F(MainMenu, ThePluginHoldsEveryLineOfTheDesign)
{
    QString expected = "头\r\n";
    const auto line = [&](const QString &text) { expected += "\tTarvessin." + text + "\r\n"; };
    const auto section = [&](const QString &title) {
        const QString rule = "//" + QString(77, '=') + "\r\n";
        expected += rule + title + "\r\n" + rule;
    };
    int next = 100;
    // Sets a pair and expects it in one step. The counter gives each pair its own number and y is
    // the negative of x, so swapped elements or a swapped x and y would show: windows get 101 to
    // 108, buttons 109 to 127 and avatars 128 to 139.
    const auto pair = [&](const QString &name, const QString &element) {
        ++next;
        set({{element + "x", next}, {element + "y", -next}});
        line(name + QString(" = '%1,-%1';").arg(next));
    };

    set({{"主菜单代码上", "头"}, {"主菜单代码下", "尾"}});
    set({{"血条类最大偏移值x", 1000},
         {"血条类最大偏移值y", 2000},
         {"血条类最小偏移值x", 3000},
         {"血条类最小偏移值y", 4000},
         {"菜单等级偏移值x", 5000},
         {"菜单等级偏移值y", 6000}});
    section("//  以下为KIV可视化编辑器生成部分");
    // The offsets set above show up as whole thousands: 3000 + 9 = 3009 for scMenu_HPNumberX, 1000
    // + 11 = 1011 for scMenu_HPNumber2X and 5000 + 17 = 5017 for scMenu_LVNumberX. Among the
    // switches just 1 gives true; 0, 2 and 3 give false.
    for (const auto &[field, value, text] : parameters) {
        if (!field.isEmpty())
            set({{field, value}});
        line(text);
    }

    section("//  角色窗口固定位置");
    for (int n = 1; n <= 8; ++n)
        pair(QString("scMenu_actor_custom_%1").arg(n), QString("主菜单角色%1窗口").arg(n));

    section("//  按钮固定位置");
    line("scMenu_btn_custom_list_length = 19;");
    line("scMenu_btn_custom_list = {};");
    int entry = 0;
    // The order of the names fixes their numbers, and the counter runs on through the ten custom
    // buttons to 19.
    for (const QString name : {"物品", "技能", "装备", "状态", "队形", "选项", "保存", "退出", "音乐"})
        pair(QString("scMenu_btn_custom_list[%1]").arg(++entry), "主菜单" + name + "按钮");
    expected += "\r\n";
    for (int n = 1; n <= 10; ++n)
        pair(QString("scMenu_btn_custom_list[%1]").arg(++entry), QString("主菜单自定义按钮%1").arg(n));

    section("//  角色头像固定位置");
    line("scMenu_char_btn_custom_list_length = 12;");
    line("scMenu_char_btn_custom_list = {};");
    for (int n = 1; n <= 12; ++n)
        pair(QString("scMenu_char_btn_custom_list[%1]").arg(n), QString("主菜单角色%1头像").arg(n));

    // With the pictures gone except for two empty files, the lists show that it is enough for a
    // file to exist, and that its slot number becomes the index.
    remove("test\\www\\img");
    write(image("menus_button\\主菜单-角色头像60.png"), "");
    write(image("pictures\\主菜单-前视图2.png"), "");
    section("// 角色头像图片指定");
    line("menu_btn_face_list_length = 60;");
    line("menu_btn_face_list = {};");
    line("menu_btn_face_list[60] = '主菜单-角色头像60';");

    set({{"主菜单自定义按钮2hide", 0},
         {"主菜单自定义按钮10hide", 1},
         {"主菜单自定义按钮10code", " it's 任务 "}});
    // Button 10 is listed because its switch is 1, though its picture is gone; button 2 at 0 is
    // left out. The keyword loses its outer blanks and has its apostrophe escaped.
    section("// 自定义按钮关键字");
    line("menu_btn_list_length = 10;");
    line("menu_btn_list = {};");
    line("menu_btn_key_list = {};");
    line(R"(menu_btn_key_list[10] = 'it\'s 任务')");
    line("menu_btn_list[10] = 'btn_自定义10';");

    section("// 角色立绘指定");
    line("menu_act_list_length = 60;");
    line("menu_act_list = {};");
    line("menu_act_list[2] = '主菜单-前视图2';");

    open().writePlugins();
    EXPECT_EQ(plugin("KIV_SceneMenu.js"), expected + "尾");
}

TEST_F(MainMenu, ATestRunGivesTheGameWhatWasJustDraggedAndTyped)
{
    set({{"角色1等级x", 120}});
    // The screen width is kept in another record and reaches another plugin, ZUR_CoreEngine.js.
    workingSet.xt().set("主分辨率x", 900);
    // Removed so that the map found below can have come just from the test run.
    remove("test\\www\\data\\Map001.json");
    open();
    unlock();
    drag(element("主菜单时间"), {11, 0});
    type(onPage(7, "Text5"), "5");
    testLayout();

    EXPECT_EQ(evaluate("KIV_SceneMenu.js", "Tarvessin.scMenu_playTimeNumberX"), 437);
    // The stored 120 and the typed offset of 5 are added.
    EXPECT_EQ(evaluate("KIV_SceneMenu.js", "Tarvessin.scMenu_LVNumberX"), 125);
    EXPECT_EQ(evaluate("ZUR_CoreEngine.js", "Quesht.Param.ScreenWidth"), 900);
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), read("data\\主菜单.json"));
    EXPECT_TRUE(gameStarted());
}
