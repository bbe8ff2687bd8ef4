/*
 * Drives the kivskill editor through mouse, keys, option groups and text boxes, and checks what
 * reaches the "kiv_skill" record. Each test sets stored fields first if it needs them, opens the
 * editor, acts, then compares the record, the canvas or the readout. Opening again on the same
 * working set shows whether a change was really stored. Fields, elements and boxes are addressed
 * by their literal names, so renaming one in the editor breaks the tests that use it.
 */
#include "editors/skill/kivskill.h"
#include "support/editortest.h"

using namespace kiv;
using namespace kiv::test;

namespace {

class SkillEditor : public EditorTest<kivskill>
{
protected:
    Record design() { return workingSet.record("kiv_skill"); }

    // Puts the prefix before each space-separated suffix and returns the field texts in that
    // order, joined by spaces. An empty prefix lets the suffixes be full field names.
    QString stored(const QString &prefix, const QString &suffixes)
    {
        return textsOf(design(), suffixes, prefix);
    }

    /// Which of the type window, its picture and the selection boxes are shown.
    QString shown() const
    {
        // One box stands for the rest: the loop fails the calling test if another box differs from
        // it, so a single 框 can speak for them in the result.
        const bool boxes = element("技能当前选择框").isVisible();
        for (const Element *other : elementsIn(editor().cr1())) {
            if (other->name().contains("选择框")) {
                EXPECT_EQ(other->isVisible(), boxes) << other->name().toStdString();
            }
        }
        return QString(element("技能类型窗口").isVisible() ? "窗" : "") +
               (element("技能类型窗口布局").isVisible() ? "图" : "") + (boxes ? "框" : "");
    }
};

} // namespace

TEST_F(SkillEditor, BothPanelsOfTheShippedDesignAreSound)
{
    open();
    expectSoundDesign();
    chooseOption(onPage(1, "Container1/og1"), 2);
    EXPECT_EQ(shown(), "框");
    // Option 2 on page 1 switched the canvas to the boxes, yet the stored choice stays 1: this
    // option changes the view and not the design.
    EXPECT_EQ(design().integer("是否使用类型窗口布局"), 1);
    expectSoundDesign();
    for (const QString &picture : editor().canvasPictures())
        EXPECT_FALSE(loadPicture(folder().locate(picture)).isNull()) << picture.toStdString();
}

TEST_F(SkillEditor, AResizeStoresSizeAndPlaceTogether)
{
    design().set({{"技能窗口left", 300}, {"技能窗口宽", 301}});
    open();
    unlock();
    hover(element("技能窗口"));
    EXPECT_EQ(readout(), "技能窗口 43,254 301×252");
    // The grab point is 3 pixels inside the right edge of the 301 wide window, so the drag widens
    // it to 401 and does not move it. Shift+Up then takes one pixel off the height, 252 to 251.
    drag(element("技能窗口"), {100, 0}, QPoint(298, 100));
    press(editor(), Qt::Key_Up, Qt::ShiftModifier);
    // The left edge stays at 300 while x goes from 43 to 93, half of the 100 pixels gained: x
    // follows the window's centre, so a resize has to store it along with the width.
    EXPECT_EQ(stored("技能窗口", "x left 宽 高 布局left"), "93 300 401 251 300");
    open();
    EXPECT_EQ(element("技能窗口").geometry(), QRect(300, 254, 401, 251));
}

TEST_F(SkillEditor, TheTypeWindowsPictureKeepsItsOffset)
{
    design().set({{"技能类型窗口left", 120}, {"技能类型窗口布局left", 100}, {"技能类型窗口布局x", -20}});
    open();
    unlock();
    hover(element("技能类型窗口"));
    press(editor(), Qt::Key_Right);
    // One step right moves window and picture together: 120 to 121 and 100 to 101. The picture's x
    // is relative to its window and so remains -20.
    EXPECT_EQ(stored("技能类型窗口", "x left 布局x 布局left"), "121 121 -20 101");
    EXPECT_EQ(element("技能类型窗口布局").x(), 101);
}

TEST_F(SkillEditor, EachPanelCarriesItsPartsAndNothingElse)
{
    open();
    unlock();
    chooseOption(onPage(1, "Container1/og1"), 2);
    for (const QString panel : {"技能信息窗口", "技能角色窗口", "技能当前选择框"}) {
        const Element &name = element(panel + "名字");
        // A part is stored relative to its panel. The expected offset is worked out before the
        // drag, because name refers to the live element and its position changes with it.
        const QPoint offset = name.pos() - element(panel).pos() + QPoint(3, 1);
        drag(element(panel + "名字"), {3, 1});
        EXPECT_EQ(stored(name.name(), "x y"), QString("%1 %2").arg(offset.x()).arg(offset.y()));

        // Notes where every element should end up: those whose name starts with the panel's name,
        // the panel included, move by (4, -2), the others stay.
        QHash<QString, QPoint> expected;
        for (const Element *other : elementsIn(editor().cr1()))
            expected[other->name()] =
                other->pos() + (other->name().startsWith(panel) ? QPoint(4, -2) : QPoint());
        drag(element(panel), {4, -2});
        // A second editor built from the working set reads its positions from the stored design,
        // so a move that happened only on the canvas would fail here.
        const kivskill reopened(workingSet);
        for (const Element *other : elementsIn(reopened.cr1()))
            EXPECT_EQ(other->pos(), expected[other->name()]) << other->name().toStdString();
    }
}

TEST_F(SkillEditor, TheStoredOptionsDecideWhatIsShownAtOpening)
{
    // The first number picks type window (1) or boxes (2), the second shows (1) or hides (2) the
    // picture. The two are independent: {2, 1} gives the picture together with the boxes.
    const std::tuple<int, int, QString> cases[] = {
        {1, 1, "窗图"}, {1, 2, "窗"}, {2, 1, "图框"}, {2, 2, "窗框"}};
    for (const auto &[typeWindow, picture, expected] : cases) {
        design().set({{"是否使用类型窗口布局", typeWindow}, {"技能类型窗口布局hide", picture}});
        open();
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(SkillEditor, TheOptionsActOnTheCanvasAndOnEachOther)
{
    open();
    chooseOption(onPage(7, "Container2/og1"), 2);
    EXPECT_EQ(shown(), "框");
    // Pages 3 and 7 offer the same choice, so setting it on either page has to update the group on
    // the other.
    EXPECT_EQ(control<OptionGroup>("Page3/Container2/og1").value(), 2);
    chooseOption(onPage(3, "Container2/og1"), 1);
    EXPECT_EQ(control<OptionGroup>("Page7/Container2/og1").value(), 1);

    // A right click takes the window away and leaves its picture; a second one brings the window
    // back.
    click(element("技能类型窗口"), Qt::RightButton);
    EXPECT_EQ(shown(), "图");
    chooseOption(onPage(3, "Container2/og2"), 2);
    click(element("技能类型窗口"), Qt::RightButton);
    EXPECT_EQ(shown(), "窗");
    chooseOption(onPage(2, "Container2/og1"), 2);
    EXPECT_FALSE(element("技能窗口布局").isVisible());
    EXPECT_EQ(stored({}, "是否使用类型窗口布局 技能类型窗口布局hide 技能窗口布局hide"), "1 2 2");
}

TEST_F(SkillEditor, EveryBoxStoresIntoItsField)
{
    const std::tuple<int, QString, QString> boxes[] = {
        {2, "Container1/Text8", "技能窗口左起点x"},
        {2, "Container1/Text3", "技能窗口左起点y"},
        {2, "Container1/Text1", "技能窗口右起点x"},
        {2, "Container1/Text4", "技能窗口右起点y"},
        {2, "Container1/Text2", "技能窗口移动时长"},
        {2, "Container3/Text8", "技能窗口字体大小"},
        {2, "Container3/Text1", "技能窗口列数"},
        {3, "Container3/Text8", "类型窗口字体大小"},
        {3, "Container3/Text1", "类型窗口列数"},
        {3, "Container1/Text8", "类型窗口起点x"},
        {3, "Container1/Text1", "类型窗口起点y"},
        {3, "Container1/Text2", "类型窗口移动时长"},
        {4, "Container3/Text8", "角色框字体大小"},
        {5, "Container3/Text8", "角色面板字体大小"},
        {5, "Container1/Text2", "角色面板能力组x"},
        {5, "Container1/Text3", "角色面板能力组y"},
        {5, "Container1/Text8", "角色面板能力组横间距"},
        {5, "Container1/Text9", "角色面板能力组竖间距"},
        {5, "cr2/Text4", "角色面板起点x"},
        {5, "cr2/Text1", "角色面板起点y"},
        {5, "cr2/Text5", "角色面板移动时长"},
        {7, "Container3/Text8", "选择框字体大小"},
    };
    open();
    int value = 300;
    for (const auto &[page, box, field] : boxes) {
        // Values run from 301 to 322, a new one for each box, so a number left by an earlier box
        // cannot pass for the one just typed.
        type(onPage(page, box), QString::number(++value));
        EXPECT_EQ(design().integer(field), value) << field.toStdString();
    }
}

TEST_F(SkillEditor, AHelpIconsNameInTheReadoutIsNothingToNudge)
{
    open();
    unlock();
    const Element &states = element("技能信息窗口状态");
    const QPoint place = states.pos();
    // Hovering the states element first makes it the one a key press would move. The icon must
    // then take over the readout, or the Right key would shift the states by a pixel.
    hover(element(states.name()));
    hover(onPage(5, "Container1/Image3"));
    press(editor(), Qt::Key_Right);
    EXPECT_THAT(readout().toStdString(), testing::StartsWith("Image3 "));
    EXPECT_EQ(design().text("当前控件"), "Image3");
    EXPECT_EQ(states.pos(), place);
}

TEST_F(SkillEditor, DoubleClicks)
{
    open();
    click(element("技能角色窗口头像"));
    doubleClick(element("技能角色窗口头像"));
    EXPECT_EQ(editor().shownPage(), 5);

    chooseOption(onPage(1, "Container1/og1"), 2);
    dialogs.pick(newPicture({150, 60}));
    doubleClick(element("技能上一个选择框"));
    // The new picture was given to the previous box, but the hidden box takes its size too: they
    // share one picture file. The replaced file is kept in img\temp.
    EXPECT_EQ(element("技能隐藏选择框").size(), QSize(150, 60));
    EXPECT_TRUE(exists("img\\temp\\物品界面-选择框（备份）.png"));
}
