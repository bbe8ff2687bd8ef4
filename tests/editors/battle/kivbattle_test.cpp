/*
 * Drives the battle screen editor through clicks, drags and picked files, and checks the canvas,
 * the kiv_battle record and the picture files on disk. A test normally opens the editor, unlocks
 * the layout if it wants to drag, and then compares widget positions with the stored coordinates.
 * Pictures or settings that must be there from the start are written before the editor is opened.
 * The expected coordinates rest on a canvas of 816 by 624 unless a test sets another size.
 */
#include "editors/battle/kivbattle.h"
#include "support/editortest.h"

#include <QSignalSpy>

using namespace kiv;
using namespace kiv::test;

namespace {

// An unfinished path: callers add the kind, the slot number and the extension, as in 前视图1.png.
const QString pictures = "test\\www\\img\\pictures\\角色图像-";

class BattleEditor : public EditorTest<kivbattle>
{
protected:
    Record design() { return workingSet.record("kiv_battle"); }
    QPoint stored(const QString &element) { return ElementFields::of(element, design()).storedXY(); }
    // Counts the columns of the first row, which shows whether fields have been added to the
    // table.
    int fieldCount() { return int(workingSet.db().read("SELECT * FROM kiv_battle").first().size()); }

    void openWithAllShown()
    {
        open();
        for (const char *group :
             {"Optiongroup1", "Optiongroup2", "Optiongroup3", "Optiongroup4", "Optiongroup6", "op1", "op2"})
            chooseOption(onPage(1, group), 1);
    }

    // drag() takes a distance, so the wanted place is converted from the present position.
    void dragTo(const QString &name, QPoint place) const { drag(element(name), place - element(name).pos()); }

    void swap(QWidget &picture, QSize size)
    {
        // The answer has to be ready before the double click, which is what asks for a file.
        dialogs.pick(newPicture(size));
        doubleClick(picture);
    }
};

} // namespace

TEST_F(BattleEditor, TheShippedTableIsTheArrangementAndAllCanBeGrabbed)
{
    EXPECT_EQ(fieldCount(), 84);
    open();
    const auto isHidden = [](const Element *element) { return element->isHidden(); };
    // Ten elements start hidden, and choosing option 1 in all the groups must leave none hidden.
    EXPECT_EQ(std::ranges::count_if(elementsIn(editor().cr1()), isHidden), 10);

    openWithAllShown();
    EXPECT_EQ(std::ranges::count_if(elementsIn(editor().cr1()), isHidden), 0);
    expectSoundDesign();
    for (const Element *element : editor().cr1().findChildren<Element *>())
        EXPECT_EQ(element->image().isNull(), element->path().isEmpty()) << element->name().toStdString();
}

TEST_F(BattleEditor, TheBackgroundFillsAnyCanvasAndLeadsToTheToolPage)
{
    // A size other than the usual 816 by 624 shows that the frame follows the settings.
    workingSet.xt().set({{"主分辨率x", 900}, {"主分辨率y", 640}});
    open();
    EXPECT_EQ(element("战斗边框图").geometry(), QRect(0, 0, 900, 640));
    click(element("角色面板二"));
    EXPECT_EQ(editor().shownPage(), 6);
    click(editor().cr1(), Qt::LeftButton, QPoint(400, 400));
    EXPECT_EQ(editor().shownPage(), 1);
}

TEST_F(BattleEditor, EachKindOfElementHasItsReferencePoint)
{
    write(pictures + "前视图1.png", read(newPicture({301, 400})));
    write(pictures + "背景图1.png", read(newPicture({200, 100})));
    openWithAllShown();
    unlock();
    // The front view is stored by the middle of its lower edge: x is 0 + 301 / 2 = 150, and y is
    // 224 + 400 - 624 = 0.
    dragTo("角色前视图", {0, 224});
    EXPECT_EQ(stored("角色前视图"), QPoint(150, 0));
    // The background picture is stored by its lower right corner, measured from that of the
    // canvas: 610 + 200 - 816 = -6 and 520 + 100 - 624 = -4.
    dragTo("角色背景图", {610, 520});
    EXPECT_EQ(stored("角色背景图"), QPoint(-6, -4));

    Element &window = element("战斗物品窗口");
    click(window, Qt::RightButton);
    drag(element("战斗物品窗口布局"), {-5, -3});
    click(element("战斗物品窗口布局"), Qt::RightButton);
    // Grabbing the window 2 pixels inside its right edge resizes it, here to a width of 301.
    drag(window, {301 - window.width(), 0}, QPoint(window.width() - 2, 50));
    dragTo("战斗物品窗口", {100, 90});
    // The window's x is measured between centres: 100 + 150.5 lies 157.5 to the left of 408,
    // stored as -157. The layout has gone along and keeps its offset of -5 and -3.
    EXPECT_EQ(stored("战斗物品窗口"), QPoint(-157, 90));
    EXPECT_EQ(ElementFields::of("战斗物品窗口布局", design()).storedPlace(), QPoint(95, 87));
}

TEST_F(BattleEditor, TheFirstPanelCarriesItsSevenPartsAndNoOtherPanel)
{
    open();
    unlock();
    QHash<const Element *, QPoint> before;
    for (const Element *element : elementsIn(editor().cr1()))
        before[element] = element->pos();
    drag(element("角色面板"), {3, -40});

    QStringList moved;
    for (const auto &[element, place] : before.asKeyValueRange()) {
        if (element->pos() != place) {
            EXPECT_EQ(element->pos(), place + QPoint(3, -40));
            moved.append(element->name());
        }
    }
    // Eight are the panel and its seven parts. The underscore in the filter excludes the panel
    // itself, and everything else must have stayed in place.
    EXPECT_EQ(moved.size(), 8);
    EXPECT_EQ(moved.filter("角色面板_").size(), 7);
}

TEST_F(BattleEditor, ASwappedSheetIsCutToOneFrame)
{
    open();
    // The frame is a share of the sheet: a third of the width and half the height for the life
    // bar, and a quarter of the height for the other two, so 48 gives 12 and 96 gives 24.
    swap(element("角色面板_角色生命条"), {300, 40});
    swap(element("角色面板_角色ATB条"), {200, 48});
    swap(element("角色面板_状态"), {96, 96});
    EXPECT_EQ(element("角色面板_角色生命条").size(), QSize(100, 20));
    EXPECT_EQ(element("角色面板_角色ATB条").size(), QSize(200, 12));
    EXPECT_EQ(element("角色面板_状态").size(), QSize(96, 24));
    EXPECT_THAT(filesBelow("img\\temp"), testing::ElementsAre("状态(备份).png"));
    EXPECT_THAT(filesBelow("img\\123"), testing::IsEmpty());
}

TEST_F(BattleEditor, ThePickersFollowEachOther)
{
    // Slot 9 gets a background picture but no front view, so choosing it must hide the front view.
    write(pictures + "背景图9.png", read(newPicture({30, 40})));
    open();
    choose(onPage(6, "cr1/Combo1"), "9");
    EXPECT_TRUE(element("角色前视图").isHidden());
    EXPECT_EQ(element("角色背景图").size(), QSize(30, 40));
    EXPECT_EQ(control<OptionGroup>("op2").value(), 1);

    swap(onPage(6, "cr1/Image1"), {50, 60});
    EXPECT_TRUE(element("角色前视图").isVisible());
    // Choosing 2 in the second picker leaves the 50 by 60 front view of slot 9 on the canvas,
    // while the first picker's preview turns to slot 2. Command1 then deletes the picture in the
    // preview, so 前视图9.png remains.
    choose(onPage(6, "cr2/Combo1"), "2");
    EXPECT_EQ(element("角色前视图").size(), QSize(50, 60));
    EXPECT_EQ(control<Picture>("Page6/cr1/Image1").image().toImage(),
              loadPicture(folder().resolve(pictures + "前视图2.png")).toImage());

    click(onPage(6, "cr1/Command1"));
    EXPECT_FALSE(exists(pictures + "前视图2.png"));
    EXPECT_TRUE(exists(pictures + "前视图9.png"));
    EXPECT_TRUE(element("角色前视图").isHidden());
}

TEST_F(BattleEditor, ASwapOnTheCanvasReplacesTheFirstSlotAndShowsInItsPreview)
{
    openWithAllShown();
    swap(element("角色前视图"), {70, 80});
    EXPECT_EQ(control<Picture>("Page6/cr1/Image1").image().size(), QSize(70, 80));

    // The bytes of slot 2 are kept because a swap on the canvas must not touch that file, even
    // while the picker stands at 2.
    const QByteArray second = read(pictures + "前视图2.png");
    choose(onPage(6, "cr1/Combo1"), "2");
    swap(element("角色前视图"), {50, 60});
    EXPECT_EQ(element("角色前视图").size(), QSize(50, 60));
    EXPECT_EQ(read(pictures + "前视图2.png"), second);
}

TEST_F(BattleEditor, MissingFieldsAreSkippedUntilTheyAreGenerated)
{
    workingSet.db().write("DROP TABLE kiv_battle");
    // The new table has a single field, so the editor must open and drag without the others.
    workingSet.db().write("CREATE TABLE kiv_battle AS SELECT 7 战斗背景图x");
    open();
    unlock();
    const QPoint states = element("角色面板_状态").pos();
    drag(element("角色面板"), {0, -5});
    // Without stored fields the parts do not follow their panel.
    EXPECT_EQ(element("角色面板_状态").pos(), states);

    click(control("Command2"));
    EXPECT_EQ(fieldCount(), 84);
    // Generating the missing fields must keep a value that is already there.
    EXPECT_EQ(design().integer("战斗背景图x"), 7);
    drag(element("角色面板"), {0, -5});
    // The panel is stored by its upper left corner, so its position can be compared directly.
    EXPECT_EQ(stored("角色面板"), element("角色面板").pos());
}

TEST_F(BattleEditor, TheTools)
{
    const QSignalSpy done(&open(), &ScreenEditor::done);
    testLayout();
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), read("即时制战斗.json"));
    EXPECT_TRUE(gameStarted());

    const QStringList pack = packLayout();
    EXPECT_EQ(pack.filter("battlehud").size(), 7);
    // Only the pictures of slot 1 go into the pack, although other slots exist.
    EXPECT_THAT(pack.filter("角色图像"),
                testing::ElementsAre(pictures + "前视图1.png", pictures + "背景图1.png"));
    EXPECT_THAT(pack, testing::Contains("test\\www\\js\\plugins\\KIV_SceneSkill.js"));

    click(onPage(1, "Command3"));
    EXPECT_TRUE(exists("img\\battle.jpg"));
    editor().close();
    EXPECT_EQ(done.size(), 1) << "the close box does not lead to the hub";
}
