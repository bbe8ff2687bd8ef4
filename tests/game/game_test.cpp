/*
 * Runs the game on test\www and examines the still picture and the error list it returns. Moves
 * are verified by replacing an element's picture with a block of one colour and comparing where
 * that block appears in the game with where the canvas shows the element. Other tests add or
 * damage scripts, maps and pictures to see what is drawn and what is reported. Each call to play()
 * produces a new still, so a changed file takes effect at the next call.
 */
#include "game/game.h"

#include "core/plugins.h"
#include "shell/screens.h"
#include "support/editortest.h"

namespace kiv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr QRgb markerColour = qRgb(255, 0, 255);
/// Odd both ways, so that a centre which is rounded the wrong way shows.
constexpr QSize markerSize(45, 31);

// Unites the matching pixels into their bounding rectangle; with no match the result is a null
// QRect. Only the exact opaque colour counts, so a covered or blended edge makes the rectangle
// smaller than the marker.
QRect markerIn(const QImage &picture)
{
    QRect found;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == markerColour)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

class GameTest : public EditorTestBase
{
protected:
    game::Still play() const { return game::play(folder().resolve("test\\www")); }

    std::vector<std::string> errors() const
    {
        std::vector<std::string> errors;
        // The range refers to a member of the temporary that play() returns, which keeps the whole
        // temporary alive until the loop ends.
        for (const QString &error : play().errors)
            errors.push_back(error.toStdString());
        return errors;
    }

    void mark(const QString &path) const
    {
        QImage marker(markerSize, QImage::Format_RGB32);
        marker.fill(markerColour);
        ASSERT_TRUE(marker.save(folder().resolve(path)));
    }

    /// A plug-in that runs after the shipped ones.
    void addScript(const QByteArray &script) const { write(pluginPath("zz.js"), script); }

    // Returns void because the fatal assertion needs it. Such a failure leaves only this function,
    // so a caller that relies on the editor has to check for it. The previous editor is destroyed
    // before the next one is built on the same working set.
    void openEditor(const QString &form)
    {
        m_editor.reset();
        const auto choice = std::ranges::find(screenChoices(), form, &ScreenChoice::form);
        ASSERT_NE(choice, screenChoices().end());
        open(choice->open(workingSet));
    }
};

struct Move {
    const char *form;
    const char *dragged;
    const char *sought; ///< the picture that moves with it
};

// Googletest finds this overload and prints the dragged element's name for the parameter instead
// of its raw bytes.
void PrintTo(const Move &move, std::ostream *out)
{
    *out << move.dragged;
}

class MoveTest : public GameTest, public testing::WithParamInterface<Move>
{
};

TEST_P(MoveTest, ShowsAMovedElementWhereTheCanvasDoes)
{
    const auto [form, dragged, sought] = GetParam();
    workingSet.record("kiv_status").set("状态雷达半径", 5); // a larger chart would cover the marker
    ASSERT_NO_FATAL_FAILURE(openEditor(form));
    // The first opening serves to learn which file the element shows. That file is overwritten
    // with the marker, and the editor opened again so that the canvas loads it.
    mark(element(sought).path());
    openEditor(form);
    // A lambda could not capture a structured binding before C++20, so the init-capture copies it
    // into an ordinary variable. The rectangle takes the marker's size, not the element's, since
    // it is compared with the coloured pixels.
    const auto place = [&, sought = sought] {
        return QRect(element(sought).mapTo(&m_editor->cr1(), QPoint()), markerSize);
    };
    const QRect before = place();

    unlock();
    Element &handle = element(dragged);
    if (!reachablePoint(handle))
        click(*ownerOf(handle), Qt::RightButton); // a layout picture lies behind its window
    // The starting point lies one pixel beyond the grip, so that the drag moves the element and
    // does not resize it.
    drag(handle, {-7, 5}, reachablePoint(handle, handle.definition().grip + 1));
    testLayout();

    ASSERT_TRUE(gameStarted());
    // The canvas is checked first. If the element had not moved there, the game could agree with
    // it at the old place and the comparison below would prove nothing.
    ASSERT_EQ(place(), before.translated(-7, 5));
    const game::Still still = play();
    EXPECT_THAT(still.errors, IsEmpty());
    EXPECT_EQ(markerIn(still.picture), place());
}

// Between them they use every way in which a place is measured.
const Move moves[] = {
    {"kivmain", "主菜单音乐按钮", "主菜单音乐按钮"},
    {"kivmain", "主菜单角色2窗口", "主菜单角色2窗口立绘"},
    {"kivitem", "物品武器选项", "物品武器选项"},
    {"kivitem", "物品窗口列表", "物品窗口列表布局"},
    {"kivskill", "技能类型窗口", "技能类型窗口布局"},
    {"kivskill", "技能信息窗口血条", "技能信息窗口血条"},
    {"kivequip", "装备角色窗口头像", "装备角色窗口头像"},
    {"kivequip", "装备槽窗口", "装备槽窗口/装备槽窗口布局"},
    {"kivequip", "装备帮助窗口布局", "装备帮助窗口布局"},
    {"kivstatus", "状态雷达", "状态雷达"},
    {"kivstatus", "状态立绘", "状态立绘"},
    {"kivsave", "存档角色窗口", "存档角色窗口/存档角色窗口背景"},
    {"kivsave", "存档选择窗口/存档选择窗口指针", "存档选择窗口指针/Image2"},
};
// Every row of moves becomes a test of its own, so a further case needs just another row.
INSTANTIATE_TEST_SUITE_P(Screens, MoveTest, testing::ValuesIn(moves));

TEST_F(GameTest, OpensAtTheDesignsResolution)
{
    workingSet.xt().set({{"主分辨率x", 1001}, {"主分辨率y", 563}});
    writeResolutionPlugin(workingSet);

    EXPECT_EQ(play().picture.size(), QSize(1001, 563));
}

TEST_F(GameTest, DrawsALayerOnlyOnItsMenuAndAtItsLevel)
{
    mark("test\\www\\img\\menus\\圈.png");
    // Each call overwrites the same zz.js, so only the circle with the current settings exists
    // when the game is played.
    const auto markerOf = [this](const QByteArray &settings) {
        addScript(
            "Pelnaro.menu_circles = [{src_img: '圈', x: 400, y: 580, opacity: 255, scale_x: 1, scale_y: 1, " +
            settings + "}];");
        return markerIn(play().picture);
    };
    // The circle is placed by its centre, 400,580. Half of 45×31 is 22.5×15.5, and the marker
    // starts at 378,565. Index 0 puts the layer where the footer covers it, hence the empty
    // rectangle expected below.
    const QRect place({378, 565}, markerSize); // on the main menu's footer

    EXPECT_EQ(markerOf("menu: '主菜单', menu_index: 1"), place);
    EXPECT_EQ(markerOf("menu: '自定义', menu_key: 'Scene_Menu', menu_index: 1"), place);
    EXPECT_EQ(markerOf("menu: '主菜单', menu_index: 0"), QRect());
    EXPECT_EQ(markerOf("menu: '道具', menu_index: 1"), QRect());
}

TEST_F(GameTest, ShowsAScriptErrorWithItsFileAndLineAboveTheScreen)
{
    // Taken before the script is damaged. The message may change the top 30 rows, but from row 100
    // down the picture must equal this one.
    const QImage sound = play().picture;
    const QRect top(0, 0, 816, 30);
    const QRect rest(0, 100, 816, 524);

    for (const char *fault : {"var = 1;", "missing();", "throw 'no';"}) {
        SCOPED_TRACE(fault);
        write(pluginPath("A.js"), QByteArray("// 1\r\n// 2\r\n") + fault + "\r\n");

        EXPECT_THAT(errors(), ElementsAre(HasSubstr("A.js 第 3 行")));
        EXPECT_NE(play().picture.copy(top), sound.copy(top));
        EXPECT_EQ(play().picture.copy(rest), sound.copy(rest));
    }
}

TEST_F(GameTest, CarriesOnWithoutItsPictures)
{
    // Missing pictures are not errors on any of these screens, whereas a missing map, tested at
    // the end, is reported by name.
    remove("test\\www\\img");
    for (const QByteArray scene : {"menu", "item", "skill", "equip", "status", "save", "battle"}) {
        write("test\\www\\data\\Map001.json", R"({"scene": ")" + scene + R"("})");
        EXPECT_THAT(errors(), IsEmpty()) << scene.toStdString();
    }

    remove("test\\www\\data\\Map001.json");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("Map001.json")));
}

TEST_F(GameTest, SurvivesAbsurdPlugins)
{
    // The script catches whatever is thrown inside its loop and starts again, so an exception
    // alone could not end it. The run must stop all the same and name the file.
    addScript("for (;;) try { for (;;); } catch (e) {}");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("zz.js")));

    // Combines a huge width, an object that contains itself, an enormous particle count and a
    // getter that never returns. The run has to end with the resolution as its one error.
    addScript(
        "Quesht.Param.ScreenWidth = 1e9; Quesht.self = Quesht; Pelnaro.menu_particles_def.count = 1e12;"
        "Object.defineProperty(Tarvessin, 'trap', {enumerable: true, get: function () { for (;;); }});");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("分辨率")));

    // Puts zero, huge, negative and not-a-number values into every numeric setting, as typeof NaN
    // is 'number' too. Each screen has to cope with them without reporting an error.
    for (const QByteArray number : {"0", "1e30", "-1e30", "NaN"}) {
        addScript("for (var key in Tarvessin) if (typeof Tarvessin[key] == 'number') Tarvessin[key] = " +
                  number);
        for (const QByteArray scene : {"menu", "item", "skill", "equip", "status", "save"}) {
            write("test\\www\\data\\Map001.json", R"({"scene": ")" + scene + R"("})");
            EXPECT_THAT(errors(), IsEmpty());
        }
    }
}

} // namespace
} // namespace kiv::test
