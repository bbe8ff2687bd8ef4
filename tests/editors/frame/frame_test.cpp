#include "editors/frame/toggles.h"
#include "support/editortest.h"
#include "support/screens.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using namespace kiv;
using namespace kiv::test;
using testing::ElementsAre;

namespace {

const QString skin = "test\\www\\img\\sample\\皮肤.png";

/// A window with a follower and a nested part, a page with one box, an empty page and another box.
class SampleEditor : public ScreenEditor
{
public:
    explicit SampleEditor(WorkingSet &workingSet) : ScreenEditor(workingSet, screen())
    {
        restorePlaces();
        addPage("二").addBox("Box", "盒").number("Text1", "字号:", field("字号"));
        addPage({});
        addPage("四").addBox("Box", "盒");
        addPartnerToggle(element("窗口"), element("窗口布局"), [] { return true; });
    }

private:
    static Screen screen()
    {
        return {
            .form = "sample",
            .table = "sample",
            .thumbnail = "img\\sample.jpg",
            .modes = {{"窗2", {Reference::HalfCentre, Stores::PlaceAndSize, Followers::MoveAndStore}},
                      {"窗", {Reference::HalfCentre}},
                      {"随", {Reference::OwnerMirroredX, Stores::Place}},
                      {"内", {Reference::Corner, Stores::Place}}},
            .elements =
                {{.name = "窗口布局", .look = picture(skin), .modes = {"随", "随"}, .swap = Swap::Scratch},
                 {.name = "窗口",
                  .look = panel({10, 10}),
                  .modes = {"窗2", "窗", "窗"},
                  .kind = Drag::Kind::Full,
                  .keysResize = true,
                  .page = 2,
                  .children =
                      {{.name = "零件", .look = label("字", {40, 30}), .modes = {"内", "内"}, .grip = 1}}}},
            .pack = {.files = {"test\\www\\js\\plugins\\ZUR_CoreEngine.js"}},
        };
    }
};

class Frame : public EditorTest<SampleEditor>
{
protected:
    Frame()
    {
        write(skin, read(newPicture({100, 100})));
        workingSet.db().write(
            "CREATE TABLE sample AS SELECT 43 窗口x, 100 窗口y, 300 窗口left, 100 窗口top, 301 窗口宽, "
            "200 窗口高, 30 窗口布局x, 12 窗口布局y, 270 窗口布局left, 112 窗口布局top, 20 零件x, 20 零件y, "
            "20 零件left, 20 零件top, 20 字号");
    }

    QString stored(const QString &fields) { return textsOf(workingSet.record("sample"), fields); }
};

} // namespace

TEST_F(Frame, TheCanvasHasTheGamesSizeAndScrollsWhereTheFormWouldNotFitTheScreen)
{
    workingSet.xt().set({{"主分辨率x", 1280}, {"主分辨率y", 720}});
    open();
    EXPECT_EQ(control("cr1").geometry(), QRect(0, 0, 1280, 720));
    EXPECT_EQ(control("pf1").geometry(), QRect(1280, 0, 300, 720));
    EXPECT_EQ(control("pf2").geometry(), QRect(0, 720, 1580, 64));
    EXPECT_EQ(editor().size(), QSize(1580, 784));

    // The hub was on the laptop, so the editor opens there.
    Form hub(workingSet, "kivindex", {});
    showOn(hub, laptopScreen());
    for (const QSize resolution : {QSize(1280, 720), QSize(816, 624), QSize(-5, 8), QSize(99999, 99999)}) {
        SCOPED_TRACE(testing::PrintToString(resolution));
        workingSet.xt().set({{"主分辨率x", resolution.width()}, {"主分辨率y", resolution.height()}});
        const QSignalSpy done(&open(), &ScreenEditor::done);
        EXPECT_EQ(control("cr1").size(), resolution.expandedTo({1, 1}));
        EXPECT_EQ(editor().QWidget::screen(), &laptopScreen());
        EXPECT_TRUE(liesOnItsScreen(editor()));
        EXPECT_EQ(control("pf1").width(), 300);
        EXPECT_EQ(control("pf2").height(), 64);
        for (const char *always : {"pf1", "pf2"})
            EXPECT_TRUE(editor().rect().contains(control(always).geometry())) << always;
        click(onPage(1, "Command3"));
        EXPECT_EQ(done.size(), 1);
        EXPECT_EQ(QImage(folder().resolve("img\\sample.jpg")).size(), QSize(200, 146));
    }

    workingSet.xt().set({{"主分辨率x", 1280}, {"主分辨率y", 720}});
    open();
    auto &view = *qobject_cast<QScrollArea *>(control("cr1").parentWidget()->parentWidget());
    unlock();
    drag(element("窗口"), {7, -3});
    EXPECT_EQ(stored("窗口left 窗口top"), "307 97");
    turnWheel(element("窗口"));
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    drag(element("窗口"), {0, 10});
    EXPECT_EQ(stored("窗口left 窗口top"), "307 107");

    // The usual game screen is only too high, and the bar beside it takes no width from it.
    workingSet.xt().set({{"主分辨率x", 816}, {"主分辨率y", 624}});
    open();
    const auto &lower = *qobject_cast<QScrollArea *>(control("cr1").parentWidget()->parentWidget());
    EXPECT_TRUE(lower.verticalScrollBar()->isVisible());
    EXPECT_FALSE(lower.horizontalScrollBar()->isVisible());
}

TEST_F(Frame, NothingMovesUntilTheLayoutIsUnlocked)
{
    open();
    expectSoundDesign();
    drag(element("窗口"), {5, 5});
    press(editor(), Qt::Key_Right);
    EXPECT_EQ(readout(), "窗口 43,100 301×200");
    EXPECT_EQ(editor().shownPage(), 2);
    hover(element("窗口布局"));
    EXPECT_EQ(readout(), "窗口布局 0,0 0×0");
}

TEST_F(Frame, EveryStepIsStoredAndCarriesTheFollowers)
{
    open();
    unlock();
    drag(element("窗口"), {7, -3});
    EXPECT_EQ(stored("窗口x 窗口y 窗口left 窗口布局x 窗口布局left 窗口布局top"), "50 97 307 30 277 109");

    drag(element("窗口"), {-20, 0}, QPoint(3, 100));
    EXPECT_EQ(stored("窗口x 窗口left 窗口宽 窗口布局left"), "40 287 321 257");

    drag(element("窗口/零件"), {4, 6}, {}, 2);
    EXPECT_EQ(stored("零件x 零件top 窗口left"), "24 26 287");

    click(element("窗口"), Qt::RightButton);
    drag(element("窗口布局"), {-5, 1});
    EXPECT_EQ(stored("窗口布局x 窗口布局y"), "35 13");
    click(element("窗口布局"), Qt::RightButton);
    EXPECT_TRUE(element("窗口").isVisible());
}

TEST_F(Frame, KeysNudgeTheElementUnderThePointerUnlessTextIsBeingTyped)
{
    open();
    unlock();
    hover(element("窗口"));
    press(editor(), Qt::Key_Right);
    press(editor(), Qt::Key_Down, Qt::ShiftModifier);
    press(editor(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(stored("窗口left 窗口top 窗口高"), "301 100 201");

    type(onPage(2, "Text1"), "-34.5");
    press(editor(), Qt::Key_Left);
    EXPECT_EQ(stored("窗口left 字号"), "301 -35");
    hover(element("窗口"));
    press(editor(), Qt::Key_Left);
    EXPECT_EQ(stored("窗口left"), "300");

    hover(onPage(2, "Image4"));
    press(editor(), Qt::Key_Left);
    EXPECT_EQ(readout(), "- 0,0 0×0");
    EXPECT_EQ(control<QPlainTextEdit>("pf2/Edit1").toPlainText(), resolutionHint);
    EXPECT_EQ(stored("窗口left"), "300");
}

TEST_F(Frame, ThePageKeysSkipEmptyPages)
{
    open();
    QList<int> pages;
    for (const Qt::Key key :
         {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Escape}) {
        press(editor(), key, key == Qt::Key_Escape ? Qt::NoModifier : Qt::ControlModifier);
        pages.append(editor().shownPage());
    }
    EXPECT_THAT(pages, ElementsAre(2, 4, 1, 4, 1));
}

TEST_F(Frame, AStepThatCannotBeStoredIsReportedAndTakenBack)
{
    open();
    unlock();
    workingSet.db().write(
        "CREATE TRIGGER refuse AFTER UPDATE OF 窗口布局left ON sample BEGIN SELECT RAISE(ABORT, 'no'); END");
    drag(element("窗口"), {9, 9});
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has("db.sqlite")));
    EXPECT_EQ(element("窗口").pos(), QPoint(300, 100));
    EXPECT_EQ(element("窗口布局").pos(), QPoint(270, 112));
    EXPECT_EQ(stored("窗口left"), "300");
}

TEST_F(Frame, TheRecoveryBoxBringsBackWhatLiesWhollyOutside)
{
    workingSet.record("sample").set({{"窗口left", 817}, {"窗口布局left", -100}});
    open();
    click(onPage(1, "cr2/Command2"));
    auto &lost = control<QComboBox>("cr2/Combo1");
    EXPECT_EQ(lost.count(), 1);
    choose(lost, "窗口");
    click(control("cr2/Command1"));
    EXPECT_EQ(element("窗口").pos(), QPoint());
    EXPECT_EQ(lost.count(), 0);
    EXPECT_EQ(stored("窗口left"), "817");
}

TEST_F(Frame, ASwapShowsAtOnceAndReachesThePack)
{
    open();
    dialogs.pick(newPicture({120, 90}));
    doubleClick(element("窗口布局"));
    EXPECT_EQ(element("窗口布局").size(), QSize(120, 90));
    EXPECT_THAT(packLayout(), ElementsAre(skin, "test\\www\\js\\plugins\\ZUR_CoreEngine.js"));

    remove("test\\www\\js");
    dialogs.pick(folder().root());
    click(onPage(1, "Command1"));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has("ZUR_CoreEngine.js")));
    EXPECT_EQ(QImage(folder().resolve(skin)).size(), QSize(120, 90));
}

TEST_F(Frame, ClosingReturnsToTheHubExceptInAHiddenRun)
{
    for (const int hiddenRun : {1, 0}) {
        const QSignalSpy done(&open(), &ScreenEditor::done);
        workingSet.guanbizhi = hiddenRun;
        EXPECT_TRUE(editor().close());
        EXPECT_EQ(done.size(), 1 - hiddenRun);
        EXPECT_EQ(exists("img\\sample.jpg"), !hiddenRun);
    }
}
