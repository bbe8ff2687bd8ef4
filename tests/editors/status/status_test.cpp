/*
 * Tests the kivstatus editor from canvas and pages through to the generated script. Places,
 * colours, switches and ratios are set either in the "kiv_status" record or through the controls,
 * then read back from the record or from the script after it has been evaluated. One test compares
 * the whole script literally, the others look at single parameters. Bust pictures are found by
 * their files, so tests that depend on the list first reduce the folder to known slots.
 */
#include "editors/status/kivstatus.h"
#include "support/editortest.h"

#include <QSpinBox>

using namespace kiv;
using namespace kiv::test;
using testing::ElementsAre;

namespace {

const QString script = "KIV_SceneStatus.js";

QString bust(int slot)
{
    return QString("test\\www\\img\\pictures\\状态-前视图%1.png").arg(slot);
}

class Status : public EditorTest<kivstatus>
{
protected:
    Record design() { return workingSet.record("kiv_status"); }

    QString stored(const QString &fields) { return textsOf(design(), fields); }

    // Writes the plug-ins afresh on every call and evaluates the result, so the value reflects the
    // editor's present state. An editor must be open.
    QVariant exported(const QString &parameter)
    {
        editor().writePlugins();
        return evaluate(script, "Tarvessin.scStatus_" + parameter);
    }

    // Empties the whole pictures folder before writing the given slots, so that no shipped bust
    // can slip into the generated list or the pack.
    void keepBusts(const QList<int> &numbers)
    {
        remove("test\\www\\img\\pictures");
        for (const int slot : numbers)
            write(bust(slot), read(newPicture()));
    }
};

} // namespace

TEST_F(Status, TheShippedDesignIsSound)
{
    open();
    expectSoundDesign();
    // A meter picture holds three frames side by side, and the element is as wide as one of them.
    EXPECT_EQ(element("状态角色生命条").image().width(), 3 * element("状态角色生命条").width());
}

TEST_F(Status, TheTestWritesThePluginAndStartsTheGame)
{
    // This list and the next are paired by index, 25 names each: 立绘 goes with Bust, 装备槽5 with Acc.
    // An entry added to one needs its partner at the same position in the other.
    const QStringList elements =
        QString(
            "立绘 名字 职业 帮助窗口 等级 经验 下一级经验 窗口 生命值 角色生命条 魔法值 角色魔法条 怒气值 "
            "角色怒气条 攻击力 魔力 敏捷 防御 魔防 幸运 装备槽1 装备槽2 装备槽3 装备槽4 装备槽5")
            .split(' ');
    const QStringList parameters =
        QString(
            "Bust ActorName Class Profile Level Exp NExp States HPNumber MeterHP MPNumber MeterMP TPNumber "
            "MeterTP ATKNumber MATNumber AGINumber DEFNumber MDFNumber LUKNumber Weapon Shield Helmet "
            "Armor Acc")
            .split(' ');
    QString expected = "上\n";
    for (int i = 0; i < elements.size(); ++i) {
        // The first element gets x 100 and y -1, the second 101 and -2, so every axis has a value
        // of its own and negative places are covered too.
        design().set({{"状态" + elements[i] + "x", 100 + i}, {"状态" + elements[i] + "y", -1 - i}});
        expected += QString("@scStatus_%1X = %2 ;\n@scStatus_%1Y = %3 ;\n")
                        .arg(parameters[i])
                        .arg(100 + i)
                        .arg(-1 - i);
    }
    // The script has two spaces after the equals sign in this one line, and the comparison is
    // exact.
    expected.replace("ArmorX = ", "ArmorX =  ");
    // The odd inputs are there for the conversions: radius 60.5 is written as 61, ratio 0.25 as
    // 0.3, 8.04 as 8.0 and 1 as 1.0. Blanks around a colour are trimmed and an empty colour gives
    // "". A switch at 0 or at 2 is written as false.
    design().set({{"状态代码上", "上"},
                  {"状态代码下", "下"},
                  {"状态雷达x", 7},
                  {"状态雷达y", 8},
                  {"状态雷达半径", 60.5},
                  {"状态雷达中心色", " rgba(1,2,3,0.4) "},
                  {"状态雷达边缘色", ""},
                  {"是否绘制魔法", 0},
                  {"是否绘制防御力", 2},
                  {"是否绘制敏捷度", 0},
                  {"生命比例值", 1},
                  {"魔法比例值", 0.25},
                  {"攻击力比例值", 3},
                  {"防御力比例值", 4},
                  {"魔法攻击比例值", 5},
                  {"魔法防御比例值", 6},
                  {"敏捷度比例值", 7},
                  {"幸运比例值", 8.04}});
    // Each @ is shorthand for the indentation plus "Tarvessin." and is expanded in the final
    // comparison, where "\n" also becomes "\r\n". The text must therefore contain no other @. The
    // bust lines are indented by a tab alone and so are spelled out.
    expected += R"js(@scStatus_ra_pos_x = 7 ;
@scStatus_ra_pos_y = 8 ;
@scStatus_ra_size = 61 ;
@scStatus_ra_color_1 = "rgba(1,2,3,0.4)" ;
@scStatus_ra_color_2 = "" ;
@scStatus_ra_hp = true ;
@scStatus_ra_hp_value = 1.0 ;
@scStatus_ra_mp = false ;
@scStatus_ra_mp_value = 0.3;
@scStatus_ra_atk = true ;
@scStatus_ra_atk_value = 3.0;
@scStatus_ra_def = false ;
@scStatus_ra_def_value = 4.0;
@scStatus_ra_mat = true ;
@scStatus_ra_mat_value = 5.0;
@scStatus_ra_mdf = true ;
@scStatus_ra_mdf_value = 6.0;
@scStatus_ra_agi = false ;
@scStatus_ra_agi_value = 7.0;
@scStatus_ra_luk = true ;
@scStatus_ra_luk_value = 8.0;
@src_status_layout = String(Tarvessin.parameters['资源-整体布局']);
@src_status_radial = String(Tarvessin.parameters['资源-雷达图']);
@src_status_hp_meter = String(Tarvessin.parameters['资源-生命条']);
@src_status_mp_meter = String(Tarvessin.parameters['资源-魔法条']);
@src_status_tp_meter = String(Tarvessin.parameters['资源-怒气条']);

//=============================================================================
// 角色立绘指定
//=============================================================================
)js"
                "\tTarvessin.menu_status_bust_list_length = 60;\n"
                "\tTarvessin.menu_status_bust_list = {};\n"
                "\n"
                "\tTarvessin.menu_status_bust_list[2] = '状态-前视图2';\n"
                "\tTarvessin.menu_status_bust_list[60] = '状态-前视图60';\n"
                "下";
    // Slot 60 is the end of the list, slot 2 an ordinary one; nothing may be written for the empty
    // slots between them.
    keepBusts({2, 60});
    open();
    testLayout();
    EXPECT_EQ(plugin(script), expected.replace('@', "\t    Tarvessin.").replace('\n', "\r\n"));
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), read("data\\状态栏.json"));
    EXPECT_TRUE(gameStarted());
}

TEST_F(Status, TheRadarStoresItsCentreAndAllElseItsCorner)
{
    // An odd size shows the rounding of the centre: half of 161 counts as 80, so a corner at
    // 200,120 is exported as 280,200.
    write("test\\www\\img\\menus_status\\状态界面-雷达图.png", read(newPicture({161, 161})));
    open();
    unlock();
    drag(element("状态雷达"), QPoint(200, 120) - element("状态雷达").pos());
    EXPECT_EQ(stored("状态雷达left 状态雷达top"), "200 120");
    EXPECT_EQ(exported("ra_pos_x"), 280);
    EXPECT_EQ(exported("ra_pos_y"), 200);

    drag(element("状态幸运"), QPoint(700, 20) - element("状态幸运").pos());
    // The plain arrow moves the element from 700 to 699. With Shift the arrow leaves the place
    // alone, so y is still 20.
    press(editor(), Qt::Key_Left);
    press(editor(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(readout(), "状态幸运 699,20 44×28");
    EXPECT_EQ(stored("状态幸运x 状态幸运y"), "699 20");
    open();
    EXPECT_EQ(element("状态幸运").pos(), QPoint(699, 20));
}

TEST_F(Status, ClicksLeadToThePagesAndTheProfilesLabelSwallowsThePointer)
{
    open();
    // The label lies inside the help window but leads to page 4, while the window around it leads
    // to page 2.
    const std::pair<const char *, int> clicks[] = {{"状态雷达", 2},     {"状态立绘", 4},
                                                   {"状态名字", 4},     {"状态帮助窗口/Label1", 4},
                                                   {"状态帮助窗口", 2}, {"状态背景窗口", 1}};
    for (const auto &[name, page] : clicks) {
        click(element(name));
        EXPECT_EQ(editor().shownPage(), page) << name;
    }
    // The window is hovered first so that the readout has a name to lose; moving on to the label
    // must then clear it to an empty name and zeros.
    hover(element("状态帮助窗口"));
    EXPECT_THAT(readout(), Has("状态帮助窗口"));
    hover(element("状态帮助窗口/Label1"));
    EXPECT_EQ(readout(), " 0,0 0×0");
}

TEST_F(Status, ASwappedMeterIsOneFrameWideUntilTheEditorCloses)
{
    const QByteArray old = read("test\\www\\img\\menus_status\\状态界面-生命条.png");
    const QSize designed = open().element("状态角色生命条").size();
    // The new picture is 300 wide, so a single frame is 100 wide and the full 36 high.
    dialogs.pick(newPicture({300, 36}));
    doubleClick(element("状态角色生命条"));
    EXPECT_EQ(element("状态角色生命条").size(), QSize(100, 36));
    EXPECT_EQ(read("img\\temp\\状态界面-生命条(备份).png"), old);
    // The size taken from the swapped picture is not stored: a new editor shows the designed size
    // again.
    EXPECT_EQ(open().element("状态角色生命条").size(), designed);
}

TEST_F(Status, ColourAndOpacityBothReachTheGame)
{
    open();
    type(onPage(2, "Spinner1"), "50");
    dialogs.pickColour({10, 20, 30});
    click(onPage(2, "Shape1"));
    // Of the picked colour 10,20,30 the second component is stored in 中心色蓝 and the third in 中心色绿.
    // The export has them in the picked order, so code that uses these fields must keep to the
    // same assignment.
    EXPECT_EQ(stored("中心色红 中心色蓝 中心色绿 中心色明度"), "10 20 30 50");
    EXPECT_EQ(exported("ra_color_1"), "rgba(10,20,30,0.5)");

    type(onPage(2, "Spinner1"), "20");
    // No colour is queued this time. The click still has to apply the newly typed opacity, 20 as
    // 0.2, to the colour chosen before.
    click(onPage(2, "Shape1")); // cancelled
    EXPECT_EQ(exported("ra_color_1"), "rgba(10,20,30,0.2)");

    dialogs.pickColour(Qt::black);
    click(onPage(2, "Shape2"));
    // Here the opacity comes after the colour, the reverse of the first shape. The export keeps
    // one decimal, so 36 becomes 0.4, while the spinner still shows 36 after reopening.
    type(onPage(2, "Spinner2"), "36");
    EXPECT_EQ(exported("ra_color_2"), "rgba(0,0,0,0.4)");

    open();
    // The swatch is painted in the opaque stored colour; the opacity does not tint it.
    EXPECT_EQ(onPage(2, "Shape1").grab().toImage().pixelColor(8, 8), QColor(10, 20, 30));
    EXPECT_EQ(control<QSpinBox>("Page2/Spinner2").value(), 36);
}

TEST_F(Status, EachAxisHasItsSwitchAndRatio)
{
    open();
    // The axis order is the order of the rows on the page. Row 1 is hp and gets 1.5, row 8 is luk
    // and gets 8.5, so a box wired to the wrong axis is noticed.
    for (int row = 1; const QString axis : {"hp", "mp", "atk", "def", "mat", "mdf", "agi", "luk"}) {
        const QString number = QString::number(row++);
        click(onPage(2, "Container2/Check" + number));
        type(onPage(2, "Container2/Text" + number), number + ".5");
        EXPECT_EQ(exported("ra_" + axis), false);
        EXPECT_EQ(exported("ra_" + axis + "_value"), number.toInt() + 0.5);
    }
}

TEST_F(Status, AFilledSlotShowsOnTheCanvasAndReachesThePack)
{
    keepBusts({1});
    open();
    choose(onPage(4, "Combo1"), "7");
    dialogs.pick(newPicture({90, 120}));
    doubleClick(onPage(4, "Image1"));
    EXPECT_EQ(element("状态立绘").size(), QSize(90, 120));

    QStringList expected = {bust(1), bust(7), "test\\www\\js\\plugins\\" + script};
    for (const QString name : {"整体布局", "生命条", "魔法条", "怒气条", "雷达图", "雷达图2"})
        expected.append("test\\www\\img\\menus_status\\状态界面-" + name + ".png");
    // The match is exact apart from order: the two busts, the script and six pictures. A
    // superfluous file in the pack fails the test just as a missing one does.
    EXPECT_THAT(packLayout(), testing::UnorderedElementsAreArray(expected));
}
