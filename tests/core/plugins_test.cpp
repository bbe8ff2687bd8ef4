/*
 * Checks how values become script text, how a Block is joined with the memos into a plugin file,
 * and how a test run is started. The value cases need no program folder, while the other tests
 * work on the fixture's files and working set.
 */
#include "core/plugins.h"
#include "core/testrun.h"
#include "core/values.h"
#include "platform/failure.h"
#include "support/programtest.h"

using namespace kiv;
using Plugins = test::ProgramTest;

TEST(Values, Forms)
{
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, and -0.4 gives 0 without a
    // minus sign. The double nearest to 1.005 lies slightly below it, yet two decimals must give
    // 1.01.
    const std::pair<QString, QString> cases[] = {
        {js::integer(2.5), "3"},
        {js::integer(-2.5), "-3"},
        {js::integer(-0.4), "0"},
        {js::integer(123456789012), "123456789012"},
        {js::decimal(1.25, 1), "1.3"},
        {js::decimal(-0.5, 1), "-0.5"},
        {js::decimal(1.005, 2), "1.01"},
        {js::decimal(1.5, 2), "1.50"},
        {js::shortest(1.50), "1.5"},
        {js::shortest(20), "20"},
        {js::shortest(0), "0"},
        {js::shortest(-0.25), "-0.25"},
        {js::pair(120, -40), "'120,-40'"},
        {js::text("  a b  "), "'a b'"},
        {js::text("it's \"a\\b\"\r\n"), R"('it\'s "a\\b"\r\n')"},
        {js::text("it's \"a\"", '"'), R"("it's \"a\"")"},
    };
    for (const auto &[written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST_F(Plugins, TheBlockIsConvertedAndTheMemosAreNot)
{
    const Record xt = workingSet.xt();
    xt.set({{"分辨率代码上", "头\n\r\n"}, {"分辨率代码下", "尾\r"}});
    constexpr ImageFamily family{"faces", "脸_"};
    // The slots are created out of order but listed as 1 and 5. Slot 61 lies beyond the length of
    // 60 and is left out.
    for (const int slot : {5, 1, 61})
        write(family.path(slot), "");

    Block block({.end = " ;"});
    block.line();
    // The second assignment brings its own separator and an empty end, which gives "b= 2" in place
    // of "b = 2 ;".
    block.assign({{"a", "1"}, {"b", "2", "= ", ""}});
    block.slotList("faces", family, folder());
    // A new style applies to the lines that follow and replaces the old one whole, so the end is a
    // plain ";" again.
    block.setStyle({.indent = "", .object = "Pelnaro"});
    block.recordList("list", 1, {{{"k", "'v'"}}});
    // Without this the lower memo would start on a line of its own.
    block.dropLastLineEnd();
    writePlugin(folder(), "a.js", xt, "分辨率", block);

    EXPECT_EQ(plugin("a.js"), "头\n\r\n\r\n\tTarvessin.a = 1 ;\r\n\tTarvessin.b= 2\r\n"
                              "\tTarvessin.faces_length = 60;\r\n\tTarvessin.faces = {};\r\n"
                              "\tTarvessin.faces[1] = '脸_1';\r\n\tTarvessin.faces[5] = '脸_5';\r\n"
                              "Pelnaro.list_max = 1;\r\nPelnaro.list = [];\r\nPelnaro.list[0] = {};\r\n"
                              "Pelnaro.list[0]['k'] = 'v';尾\r");
}

TEST_F(Plugins, TheResolutionFileIsConvertedWhole)
{
    EXPECT_EQ(evaluate("ZUR_CoreEngine.js", "Quesht.Param.ScreenWidth"), 816);

    // Here the memos are converted along with the block: the lower one, "c\r", comes out as
    // "c\r\n".
    workingSet.xt().set(
        {{"分辨率代码上", "a\r\nb"}, {"分辨率代码下", "c\r"}, {"主分辨率x", 1280}, {"主分辨率y", 720}});
    writeResolutionPlugin(workingSet);
    EXPECT_EQ(plugin("ZUR_CoreEngine.js"),
              "a\r\n\nb\r\nQuesht.Param.ScreenWidth  = 1280;\r\nQuesht.Param.ScreenHeight = 720;\r\nc\r\n");
}

TEST_F(Plugins, ATestRunPutsTheMapInPlaceAndStartsTheGame)
{
    testRun(workingSet, "data\\物品栏.json");
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), read("data\\物品栏.json"));
    EXPECT_TRUE(gameStarted());

    EXPECT_THROW(testRun(workingSet, "data\\没有.json"), Failure);
    write("test\\game.exe", "no program");
    // Without the right to execute it, game.exe cannot be started, and that must be reported as a
    // Failure.
    QFile::setPermissions(folder().resolve("test\\game.exe"), QFile::ReadOwner);
    EXPECT_THROW(testRun(workingSet, "data\\主菜单.json"), Failure);

    // game.exe still cannot be started, so the next call passes only because this setting keeps
    // the start from being required. The map is put in place all the same.
    workingSet.guanbizhi = 1;
    testRun(workingSet, "data\\技能栏.json");
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), read("data\\技能栏.json"));
}
