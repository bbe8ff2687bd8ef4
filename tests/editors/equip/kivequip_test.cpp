#include "editors/equip/kivequip.h"

#include "editors/equip/files.h"
#include "support/editortest.h"

using namespace kiv;
using namespace kiv::test;

namespace {

class Equip : public EditorTest<kivequip>
{
protected:
    Record design() { return workingSet.record("kiv_equip"); }

    QString stored(const QString &prefix, const QString &suffixes)
    {
        return textsOf(design(), suffixes, prefix);
    }

    void place(const QString &element, QPoint xy, QPoint at)
    {
        const auto fields = ElementFields::of(element, design());
        fields.storeXY(xy);
        fields.storePlace(at);
    }

    QString exported()
    {
        testLayout();
        EXPECT_TRUE(gameStarted());
        return plugin("KIV_SceneEquip.js");
    }
};

} // namespace

TEST_F(Equip, TheShippedDesignIsSoundAndEachElementShowsItsPage)
{
    open();
    expectSoundDesign();
    const QList<std::pair<QString, int>> pages = {
        {"装备帮助窗口", 2}, {"装备角色窗口", 4},     {"装备选项窗口", 3}, {"装备角色窗口头像", 4},
        {"装备列表窗口", 5}, {"装备角色窗口名字", 4}, {"装备槽窗口", 6}};
    for (const auto &[name, page] : pages) {
        click(element(name));
        EXPECT_EQ(editor().shownPage(), page) << name.toStdString();
    }
    click(element("装备背景窗口"), Qt::LeftButton, QPoint(400, 30));
    EXPECT_EQ(editor().shownPage(), 1);
}

TEST_F(Equip, TheHelpPictureIsMeasuredMirroredAndFollowsItsWindow)
{
    place("装备帮助窗口", {100, 50}, {100, 50});
    place("装备帮助窗口布局", {0, 0}, {100, 50});
    open();
    unlock();
    click(element("装备帮助窗口"), Qt::RightButton);
    EXPECT_FALSE(element("装备帮助窗口").isVisible());
    drag(element("装备帮助窗口布局"), {-30, 12}, QPoint(200, 30));
    EXPECT_THAT(exported(), testing::AllOf(Has("HelpLayoutX = 30 ;"), Has("HelpLayoutY = 12 ;")));
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), read("data\\装备栏.json"));

    click(element("装备帮助窗口布局"), Qt::RightButton);
    drag(element("装备帮助窗口"), {5, 7}, QPoint(200, 30));
    EXPECT_EQ(stored("装备帮助窗口布局", "x y left top"), "30 12 75 69");

    chooseOption(onPage(2, "og1"), 2);
    click(element("装备帮助窗口"), Qt::RightButton);
    EXPECT_TRUE(element("装备帮助窗口").isVisible());
    EXPECT_FALSE(element("装备帮助窗口布局").isVisible());
}

TEST_F(Equip, AResizeByTheLeftEdgeStoresPlaceAndSizeAndCarriesTheFollowers)
{
    for (const QString window :
         {"装备帮助窗口", "装备列表窗口", "装备槽窗口", "装备选项窗口", "装备角色窗口"}) {
        SCOPED_TRACE(window.toStdString());
        design().set({{window + "left", 200}, {window + "宽", 300}});
        open();
        unlock();
        drag(element(window), {-20, 0}, QPoint(3, 40));
        EXPECT_EQ(stored(window, "x left 宽"), "180 180 320");
        open();
        EXPECT_EQ(element(window).x(), 180);
        EXPECT_EQ(element(window).width(), 320);
        design().set(window + "top", 1000); // out of the next one's way
    }
    EXPECT_EQ(stored("装备帮助窗口布局", "x left"), "0 180");
    EXPECT_EQ(stored("装备角色窗口头像", "x left"), "22 202");
    EXPECT_THAT(exported(), testing::AllOf(Has("StatusWindowX= 180 ;"), Has("StatusWindow_width = 320 ;")));
}

TEST_F(Equip, ARightClickSwitchesBetweenAWindowAndItsChildren)
{
    open();
    unlock();
    Element &window = element("装备角色窗口");
    const QPoint onPicture(150, 300);
    const auto onName = [this] { return element("装备角色窗口名字").geometry().center(); };

    drag(window, {1, 2}, onName());
    EXPECT_EQ(stored("装备角色窗口", "名字x 名字top x"), "161 70 18");

    click(window, Qt::RightButton, onPicture);
    EXPECT_FALSE(window.hasBorder());
    drag(window, {3, 4}, onPicture);
    EXPECT_EQ(stored("装备角色窗口", "布局x 布局top x"), "3 4 18");

    click(window, Qt::RightButton, onPicture);
    EXPECT_TRUE(window.hasBorder());
    drag(window, {5, 6}, onName());
    EXPECT_EQ(stored("装备角色窗口", "x y 名字x 布局x 头像x 头像left"), "23 64 161 3 22 45");

    open();
    EXPECT_EQ(element("装备角色窗口布局").pos(), QPoint(3, 4));
}

TEST_F(Equip, KeysResizeEveryWindowButTheHelpWindow)
{
    open();
    unlock();
    for (const QString name :
         {"装备帮助窗口", "装备列表窗口", "装备槽窗口", "装备选项窗口", "装备角色窗口"}) {
        const int height = element(name).height();
        hover(element(name));
        press(editor(), Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_EQ(design().integer(name + "高"), name == "装备帮助窗口" ? height : height - 1);
    }
    hover(element("装备角色窗口头像"));
    press(editor(), Qt::Key_Right);
    EXPECT_EQ(readout(), "装备角色窗口头像 23,26 120×120");
    EXPECT_EQ(stored("装备角色窗口", "头像x 头像left left"), "23 41 18");
}

TEST_F(Equip, EveryNumberBoxStoresItsOwnField)
{
    open();
    int value = 100;
    const auto expectStores = [&](int page, const QString &box, const QString &field) {
        type(onPage(page, box), QString::number(++value));
        EXPECT_EQ(design().integer(field), value) << field.toStdString();
    };
    int page = 1;
    for (const QString prefix : {"装备帮助窗口", "装备选项窗口", "装备角色窗口", "装备列表", "装备槽"}) {
        expectStores(++page, "Container1/Text8", prefix + "起点x");
        expectStores(page, "Container1/Text1", prefix + "起点y");
        expectStores(page, "Container1/Text2", prefix + "时长");
        expectStores(page, page == 4 ? "Container1/Text3" : "Container3/Text8", prefix + "字号");
        if (page == 3 || page == 5)
            expectStores(page, "Container3/Text1", prefix + "列数");
    }
}

TEST_F(Equip, TheOptionsStoreTheirWordAndShowOrHideTheirElement)
{
    const QList<std::tuple<int, QString, QString>> groups = {{2, "og1", "装备帮助窗口布局"},
                                                             {3, "Optiongroup1", "装备选项窗口文字"},
                                                             {3, "og1", "装备选项窗口布局"},
                                                             {3, "Optiongroup2", "装备选项窗口"},
                                                             {4, "Optiongroup1", "装备角色窗口文字"},
                                                             {4, "og1", "装备角色窗口布局"},
                                                             {5, "og1", "装备列表窗口布局"},
                                                             {6, "Optiongroup1", "装备槽窗口文字"},
                                                             {6, "og1", "装备槽窗口布局"}};
    for (const auto &[page, name, subject] : groups)
        design().set(subject + "use", page % 2 ? "true  " : "");
    open();
    for (const auto &[page, name, subject] : groups) {
        SCOPED_TRACE(subject.toStdString());
        auto &group = dynamic_cast<OptionGroup &>(onPage(page, name));
        const Element *shown = editor().cr1().findChild<Element *>(subject);
        EXPECT_EQ(group.value(), page % 2 ? 1 : 2);
        EXPECT_TRUE(!shown || shown->isHidden() == (group.value() == 2));
        for (const int option : {1, 2}) {
            chooseOption(group, option);
            EXPECT_EQ(stored(subject, "use"), option == 1 ? "true" : "false");
            EXPECT_TRUE(!shown || shown->isHidden() == (option == 2));
        }
    }

    open();
    EXPECT_FALSE(element("装备选项窗口").isVisible());
    for (int step = 0; step < 2; ++step)
        press(editor(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(editor().shownPage(), 3);
}

TEST_F(Equip, ADoubleClickOnAWindowOrOnTheArrowsReplacesThePicture)
{
    open();
    const QString list = newPicture({90, 80});
    dialogs.pick(list);
    doubleClick(element("装备列表窗口"));
    EXPECT_EQ(read("test\\www\\img\\menus_equip\\装备界面-装备列表.png"), read(list));
    EXPECT_EQ(element("装备列表窗口布局").size(), QSize(90, 80));

    const QByteArray arrows = read(equip::parameterArrows());
    dialogs.pick(newPicture());
    doubleClick(onPage(1, "Container1/Image1"));
    EXPECT_EQ(read("img\\temp\\装备界面-能力情况图标(备份).png"), arrows);
}

TEST_F(Equip, TheCanvasFaceShowsSlotOneAndOutlivesItsFile)
{
    open();
    const auto store = [this](const QString &slot, QSize size) {
        choose(onPage(4, "cr1/Combo1"), slot);
        dialogs.pick(newPicture(size));
        doubleClick(onPage(4, "cr1/Image1"));
    };
    store("1", {50, 60});
    click(onPage(4, "cr1/Command1"));
    store("60", {70, 80});
    EXPECT_EQ(element("装备角色窗口头像").image().size(), QSize(50, 60));
    EXPECT_EQ(equip::faces.filledSlots(folder()), QList({2, 3, 4, 5, 6, 7, 8, 60}));
}

TEST_F(Equip, ThePackHoldsAllThatThePluginNames)
{
    const QString actors = "test\\www\\img\\menus_actorwindow\\";
    for (int slot = 2; slot <= 60; ++slot) {
        remove(actors + QString("物品界面-角色头像_%1.png").arg(slot));
        if (slot != 5)
            remove(equip::faces.path(slot));
    }
    QStringList expected{"test\\www\\js\\plugins\\KIV_SceneEquip.js", actors + "物品界面-角色头像_1.png"};
    for (const char *name : {"角色窗口", "角色头像_1", "角色头像_5", "能力情况图标"})
        expected.append(actors + "装备界面-" + name + ".png");
    for (const char *name : {"整体布局", "帮助窗口", "选项窗口", "装备槽", "装备列表"})
        expected.append(QString("test\\www\\img\\menus_equip\\装备界面-%1.png").arg(name));
    open();
    EXPECT_THAT(packLayout(), testing::UnorderedElementsAreArray(expected));
}
