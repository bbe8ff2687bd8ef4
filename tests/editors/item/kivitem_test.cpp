/*
 * Drives the item editor by mouse, keyboard and page controls, then checks the kiv_item record,
 * the canvas, the written plugins or the pack. A record that needs known numbers is set before
 * open(), and unlock() comes before the drags and arrow keys. Moving a parent, typing a number or
 * swapping a picture touches several fields or elements at once, so the tests look at the ones
 * that have to follow.
 */
#include "editors/item/kivitem.h"
#include "support/editortest.h"

using namespace kiv;
using namespace kiv::test;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

const QString party = "test\\www\\img\\menus_actorwindow\\物品界面-";

class ItemEditor : public EditorTest<kivitem>
{
protected:
    Record design() { return workingSet.record("kiv_item"); }

    // Each suffix is appended to the prefix, so "x left" after "物品隐藏选择框" reads two fields and
    // gives "120 120".
    QString stored(const QString &prefix, const QString &suffixes)
    {
        return textsOf(design(), suffixes, prefix);
    }
};

} // namespace

TEST_F(ItemEditor, TheShippedDesignIsSoundAndItsPluginsRun)
{
    open();
    expectSoundDesign();
    EXPECT_EQ(evaluate("KIV_SceneItem.js", "Tarvessin.scItem_Wlayout_visible"), true);
    EXPECT_EQ(evaluate("Pelna_ItemCategory.js", "Pelnaro.itemCat_type_iSence.join()").toString(),
              "物品,武器,防具,重要物品");
}

TEST_F(ItemEditor, AResizeStoresSizeAndPlaceTogether)
{
    design().set({{"物品窗口列表left", 299}, {"物品窗口列表宽", 301}, {"物品角色窗口top", 700}});
    open();
    unlock();
    Element &list = element("物品窗口列表");
    // Grabbed in its middle the list moves from 299 to 300, and the layout goes with it to 292,
    // which is its own x of -8 further left.
    drag(list, {1, 0}, QPoint(100, 100));
    EXPECT_EQ(stored("物品窗口列表", "x") + ' ' + stored("物品窗口列表布局", "x left"), "43 -8 292");

    // Grabbed three pixels from the right edge the list widens instead, from 301 to 401. Its x
    // follows the centre, so 100 more pixels of width take it from 43 to 93.
    drag(list, {100, 0}, QPoint(298, 100));
    testLayout();
    EXPECT_THAT(plugin("KIV_SceneItem.js"), Has("scItem_ItemWindowWidth =401;"));
    EXPECT_THAT(plugin("KIV_SceneItem.js"), Has("scItem_ItemWindowX =93;"));

    hover(list, QPoint(100, 100));
    press(editor(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(stored("物品窗口列表", "宽 高"), "401 379");

    drag(element("物品帮助窗口"), {20, 0}, QPoint(2, 35));
    press(editor(), Qt::Key_Right, Qt::ShiftModifier);
    open();
    EXPECT_EQ(element("物品帮助窗口").geometry(), QRect(50, 526, 504, 70));
}

TEST_F(ItemEditor, EachParentCarriesItsOwnPiecesAtTheirOffsets)
{
    open();
    unlock();
    drag(element("物品角色窗口头像"), {12, 0});
    drag(element("物品角色窗口"), {-20, 3}, QPoint(100, 180));
    // A piece's x and y count from its parent, its left and top from the canvas: 554 + 28 = 582
    // and 71 + 16 = 87. The selection box did not move, so its bar stays at 574 + 44 = 618.
    EXPECT_EQ(stored("物品角色窗口头像", "x y left top"), "28 16 582 87");
    EXPECT_EQ(stored("物品角色窗口", "x y"), "554 71");
    EXPECT_EQ(stored("物品当前选择框蓝条", "left"), "618");

    hover(element("物品当前选择框"), QPoint(20, 70));
    press(editor(), Qt::Key_Left);
    for (const Element *piece : elementsIn(editor().cr1())) {
        if (piece->name().startsWith("物品当前选择框") && piece->name() != "物品当前选择框") {
            EXPECT_EQ(piece->x(), 573 + design().integer(piece->name() + "x"));
        }
    }
    EXPECT_EQ(stored("物品当前选择框蓝条", "x left"), "44 617");
}

TEST_F(ItemEditor, TheHiddenBoxAndItsNumbersFollowEachOther)
{
    open();
    Element &box = element("物品隐藏选择框");
    type(onPage(2, "Text6"), "120");
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(stored("物品隐藏选择框", "x left"), "120 120");

    // Typing a number moves the hidden box without showing it, so the option shows it before the
    // drag.
    chooseOption(onPage(2, "og1"), 2);
    unlock();
    drag(box, {5, -6});
    EXPECT_EQ(box.pos(), QPoint(125, 390));
    EXPECT_EQ(control<QLineEdit>("Page2/Text6").text(), "125");
    EXPECT_EQ(control<QLineEdit>("Page2/Text7").text(), "390");
}

TEST_F(ItemEditor, TheLayoutSwitchGovernsTheListsRightClick)
{
    open();
    Element &list = element("物品窗口列表");
    Element &layout = element("物品窗口列表布局");
    click(list, Qt::RightButton);
    EXPECT_FALSE(list.isVisible());

    // At 2 the layout is off and the right click no longer hides the list; going back to 1 shows
    // both.
    chooseOption(onPage(1, "cr3/og1"), 2);
    click(list, Qt::RightButton);
    EXPECT_TRUE(list.isVisible() && !layout.isVisible());
    EXPECT_EQ(design().integer("物品窗口布局是否使用"), 2);

    chooseOption(onPage(1, "cr3/og1"), 1);
    EXPECT_TRUE(list.isVisible() && layout.isVisible());
}

TEST_F(ItemEditor, NewPicturesShowOnTheCanvasAndReachThePack)
{
    open();
    dialogs.pick(newPicture({200, 90}));
    doubleClick(element("物品下一个选择框"));
    // The two boxes share one picture, so swapping it through one resizes the other.
    EXPECT_EQ(element("物品隐藏选择框").size(), QSize(200, 90));

    Element &face = element("物品角色窗口头像");
    // No file is queued here, because a double click on the face turns to page 5, where its slots
    // are filled.
    doubleClick(face);
    EXPECT_EQ(editor().shownPage(), 5);
    dialogs.pick(newPicture({70, 60}));
    doubleClick(onPage(5, "Image1"));
    EXPECT_EQ(face.size(), QSize(70, 60));

    click(onPage(5, "Command1"));
    choose(onPage(5, "Combo1"), "12");
    dialogs.pick(newPicture());
    doubleClick(onPage(5, "Image1"));
    EXPECT_EQ(face.image().size(), QSize(70, 60));

    const QStringList pack = packLayout();
    EXPECT_THAT(pack, IsSupersetOf<QString>({party + "角色头像_12.png", party + "选择框.png",
                                             "test\\www\\js\\plugins\\KIV_SceneItem.js",
                                             "test\\www\\js\\plugins\\Pelna_ItemCategory.js"}));
    EXPECT_THAT(pack, Not(Contains(party + "界限箭头.png")));
}
