/*
 * Exercises the save screen editor, from dragging, resizing and swapping pictures to options and
 * typed words, along with the KIV_SceneFile.js that comes out of them. A test sets fields in the
 * kiv_save record, opens the editor on them, acts, and reads back the record, the canvas or the
 * files. Opening a second time tells a value that was stored from one that merely shows on the
 * canvas. Drags and arrow keys meant for the canvas come after unlock().
 */
#include "editors/save/kivsave.h"
#include "support/editortest.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QRegularExpression>

using namespace kiv;
using namespace kiv::test;
using testing::ElementsAre;

namespace {

const QString script = "KIV_SceneFile.js";
const QString parameterBlock = "存档角色窗口能力";

/// "@" stands for the indent and the object, and a name in angle brackets for the number in that field.
const QString settingLines = R"(@scFile_MaxData = <最大存档数>;
@scFile_NoData = "没 有";
@scFile_HelpX = <存档帮助窗口x>;
@scFile_HelpY = <存档帮助窗口y>;

@scFile_SnapX = <存档截图x>;
@scFile_SnapY = <存档截图y>;
@scFile_Snap_slideX = <存档截图起点x>;
@scFile_Snap_slideY = <存档截图起点y>;
@scFile_Snap_slideTime = <存档截图移动时长>;
@scFile_Snap_width = <存档截图宽>;
@scFile_Snap_height = <存档截图高>;

@scFile_SelX = <存档选择窗口x>;
@scFile_SelY = <存档选择窗口y>;
@scFile_Sel_width = <存档选择窗口宽>;
@scFile_Sel_height = <存档选择窗口高>;
@scFile_Sel_FontSize = <存档选择窗口字号>;
@scFile_Sel_col = <存档选择窗口列数>;
@scFile_Sel_itemHeight = <存档选择窗口选项高度>;
@scFile_Sel_change = false;
@scFile_CursorX = <存档选择窗口指针x>;
@scFile_CursorY = <存档选择窗口指针y>;

@scFile_ActX = <存档角色窗口x>;
@scFile_ActY = <存档角色窗口y>;
@scFile_Act_slideX = <存档角色窗口起点x>;
@scFile_Act_slideY = <存档角色窗口起点y>;
@scFile_Act_slideTime = <存档角色窗口移动时长>;
@scFile_ParBack_visible = true;
@scFile_ParBackX = <存档角色窗口背景x>;
@scFile_ParBackY = <存档角色窗口背景y>;
@scFile_Act_width = <存档角色窗口宽>;
@scFile_Act_height = <存档角色窗口高>;
@scFile_FontSize = <存档角色窗口字号>;
@scFile_Text_visible = false;
@scFile_TextColor = <存档角色窗口颜色>;
@scFile_PlayTimeWord = "时长";
@scFile_PlayTimeX = <存档角色窗口时长x>;
@scFile_PlayTimeY = <存档角色窗口时长y>;
@scFile_LocationWord = "地点";
@scFile_LocationX = <存档角色窗口地图x>;
@scFile_LocationY = <存档角色窗口地图y>;
@scFile_nameX = <存档角色窗口名字x>;
@scFile_nameY = <存档角色窗口名字y>;
@scFile_levelX = <存档角色窗口等级x>;
@scFile_levelY = <存档角色窗口等级y>;
@scFile_goldX = <存档金钱x>;
@scFile_goldY = <存档金钱y>;
@scFile_ParX = <存档角色窗口能力x>;
@scFile_ParY = <存档角色窗口能力y>;
@scFile_ParS_hor = <能力组横间距>;
@scFile_ParS = <能力组竖间距>;
@scFile_Par_hpmp_visible = true;
@scFile_ActorX = <存档立绘x>;
@scFile_ActorY = <存档立绘y>;
@scFile_Actor_slideX = <存档立绘起点x>;
@scFile_Actor_slideY = <存档立绘起点y>;
@scFile_Actor_slideTime = <存档立绘移动时长>;

)";

QString bust(int slot)
{
    return QString("test\\www\\img\\pictures\\存档-前视图%1.png").arg(slot);
}

QString screenPicture(const QString &name)
{
    return "test\\www\\img\\menus_save\\存档界面-" + name + ".png";
}

class Save : public EditorTest<kivsave>
{
protected:
    Record design() { return workingSet.record("kiv_save"); }

    // Takes field names parted by blanks and gives their texts in the same order, also parted by
    // blanks.
    QString stored(const QString &fields) { return textsOf(design(), fields); }

    /// One character for each of the sixteen labels: "#" where it is shown.
    QString shownParameters()
    {
        QString shown;
        for (int number = 1; number <= 16; ++number)
            shown += element(parameterBlock + QString("/Label%1").arg(number)).isVisible() ? '#' : '.';
        return shown;
    }
};

} // namespace

TEST_F(Save, TheShippedDesignIsSound)
{
    open();
    expectSoundDesign();
    EXPECT_EQ(evaluate(script, "Tarvessin.scFile_MaxData"), 20);
}

TEST_F(Save, ThePluginAndThePackHoldTheBustsThatExist)
{
    // A typed text loses its outer blanks but keeps the inner one: " 没 有 " becomes "没 有". The four
    // switches at the end make the true and false lines of settingLines.
    design().set({{"存档代码上", "上"},
                  {"存档代码下", "下"},
                  {"没有存档用语", " 没 有 "},
                  {"存档游戏时长用语", "时长"},
                  {"存档所在地用语", "地点"},
                  {"是否转换选择窗口", 2},
                  {"是否使用角色窗口布局", 1},
                  {"是否显示属性", 0},
                  {"是否显示生命魔法值", 2}});
    // Kept with bare line feeds and "@" until the comparison, where both are replaced in one go.
    // The lines of the bust list are written out in full because their indent is a lone tab.
    QString expected = "上" + settingLines +
                       "@src_menu_file_layout = String(Tarvessin.parameters['资源-整体布局']); \n"
                       "@src_menu_file_act_layout = String(Tarvessin.parameters['资源-角色窗口']); \n"
                       "@src_menu_file_Cursor = String(Tarvessin.parameters['资源-选择指针']); \n"
                       "@src_menu_file_CursorBack = String(Tarvessin.parameters['资源-可选对象']); \n"
                       "\n"
                       "//=============================================================================\n"
                       "//  角色立绘指定图像\n"
                       "//=============================================================================\n"
                       "\tTarvessin.menu_save_act_list_length = 60;\n"
                       "\tTarvessin.menu_save_act_list = {};\n"
                       "\tTarvessin.menu_save_act_list[1] = '存档-前视图1';\n"
                       "\tTarvessin.menu_save_act_list[2] = '存档-前视图2';\n"
                       "\tTarvessin.menu_save_act_list[5] = '存档-前视图5';\n"
                       "下";
    // Raised before each use, so the fields get -4, -3 and so on up through 0, each a number of
    // its own.
    int value = -5;
    // The dot does not match a line feed, so the greedy pattern finds one field per line; two on
    // one line would be taken as a single name. The search runs over settingLines, which stays
    // unchanged while expected is filled in.
    for (const auto &field : QRegularExpression("<(.+)>").globalMatch(settingLines)) {
        design().set(field.captured(1), ++value);
        expected.replace(field.captured(), QString::number(value));
    }
    // The gap at 3 and 4 shows that the list uses slot numbers as its indexes instead of counting
    // the pictures.
    remove("test\\www\\img\\pictures");
    for (const int slot : {1, 2, 5})
        write(bust(slot), read(newPicture()));

    open();
    testLayout();
    EXPECT_EQ(plugin(script), expected.replace('@', "\t    Tarvessin.").replace('\n', "\r\n"));
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), read("data\\存档栏.json"));
    EXPECT_TRUE(gameStarted());
    EXPECT_THAT(packLayout(),
                testing::UnorderedElementsAre(screenPicture("选择指针"), screenPicture("可选对象"),
                                              screenPicture("角色窗口"), screenPicture("整体布局"), bust(1),
                                              bust(2), bust(5), "test\\www\\js\\plugins\\" + script));
}

TEST_F(Save, AResizeStoresSizeAndPlaceAtOnce)
{
    for (const QString window : {"存档选择窗口", "存档角色窗口", "存档截图"}) {
        design().set({{window + "left", 200}, {window + "宽", 300}});
        open();
        unlock();
        // Pulled out by 20 at the left edge, 200 and 300 become 180 and 320, so the right edge
        // stays at 500.
        drag(element(window), {-20, 0}, QPoint(3, 15));
        EXPECT_EQ(stored(window + "x " + window + "宽"), "180 320");
        EXPECT_EQ(open().element(window).x(), 180);
        EXPECT_EQ(element(window).width(), 320);
    }
}

TEST_F(Save, KeysResizeOnlyWhatHasSizeFields)
{
    design().set({{"存档选择窗口指针left", 5}, {"存档选择窗口指针宽", 30}, {"存档选择窗口指针高", 3}});
    open();
    unlock();
    // The pointer is just 3 high here, so the hover point has to lie close to its top.
    hover(element("存档选择窗口指针"), QPoint(9, 1));
    press(editor(), Qt::Key_Right);
    // Width 30 grows to 31 and height 3 shrinks to 2, where the second Up has no further effect.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Up})
        press(editor(), key, Qt::ShiftModifier);
    EXPECT_EQ(stored("存档选择窗口指针x 存档选择窗口指针宽 存档选择窗口指针高"), "6 31 2");

    const QRect before = element("存档立绘").geometry();
    hover(element("存档立绘"));
    press(editor(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(element("存档立绘").geometry(), before);
}

TEST_F(Save, ARightClickLetsTheActorWindowsBackgroundMoveByItself)
{
    open();
    unlock();
    Element &window = element("存档角色窗口");
    // Taken before the drag, so the last check on it allows the window the 4 pixels of its own
    // drag and nothing from the drag of the background.
    const QPoint place = window.pos();
    drag(window, {-4, 0});
    // The right click hands the pointer from the window to its background, which can then move
    // inside it; a right click on the background hands it back.
    click(window, Qt::RightButton);
    drag(element("存档角色窗口背景"), {3, 2});
    EXPECT_EQ(stored("存档角色窗口背景x 存档角色窗口背景y"), "3 2");
    EXPECT_EQ(window.pos(), place - QPoint(4, 0));

    click(element("存档角色窗口背景"), Qt::RightButton);
    click(element(parameterBlock), Qt::RightButton);
    EXPECT_TRUE(window.hasBorder());
    EXPECT_TRUE(element(parameterBlock).hasBorder());
    EXPECT_FALSE(element("存档角色窗口背景").takesPointer());
}

TEST_F(Save, ADoubleClickOnAContainerSwapsItsChildsPicture)
{
    const struct {
        QString container, child, picture;
        int page;
    } swaps[] = {{"存档选择窗口", "存档序号图片", "可选对象", 2},
                 {"存档角色窗口", "存档角色窗口背景", "角色窗口", 4},
                 {"存档选择窗口指针", "Image2", "选择指针", 2}};
    open();
    for (const auto &[container, child, picture, page] : swaps) {
        // Read before the swap, which replaces the file and keeps these bytes as the backup.
        const QByteArray old = read(screenPicture(picture));
        dialogs.pick(newPicture({70, 30}));
        doubleClick(element(container));
        EXPECT_EQ(element(child).image().size(), QSize(70, 30));
        EXPECT_EQ(read("img\\temp\\存档界面-" + picture + "(备份).png"), old);
        EXPECT_EQ(editor().shownPage(), page);
    }
}

TEST_F(Save, TheOptionsShowOnTheCanvas)
{
    design().set({{"是否转换选择窗口", 2}, {"是否使用角色窗口布局", 0}, {"是否显示属性", 0}});
    open();
    EXPECT_FALSE(element("存档序号图片").isVisible());
    EXPECT_TRUE(element("存档角色窗口背景").isVisible());
    chooseOption(onPage(2, "og1"), 1);
    chooseOption(onPage(4, "og1"), 2);
    EXPECT_TRUE(element("存档序号图片").isVisible());
    EXPECT_FALSE(element("存档角色窗口背景").isVisible());

    const std::tuple<QString, int, QString> picks[] = {{"og2", 2, "######....######"},
                                                       {"og1", 1, "################"},
                                                       {"og2", 1, "######....######"},
                                                       {"og1", 2, "..........######"},
                                                       {"og2", 2, "........########"}};
    // The two groups work together. With og1 at 1, labels 7 to 10 show when og2 is 2 and not when
    // it is 1; with og1 at 2, taking og2 from 1 to 2 brings back just labels 9 and 10. Labels 11
    // to 16 show throughout.
    for (const auto &[group, option, shown] : picks) {
        chooseOption(onPage(5, group), option);
        EXPECT_EQ(shownParameters(), shown);
    }
    open();
    EXPECT_EQ(shownParameters(), "........########");
}

TEST_F(Save, ATypedWordShowsOnTheCanvasAndReachesTheGameAsTyped)
{
    // Quotes and backslashes have a meaning in a JavaScript string, so they must be escaped in the
    // file for evaluate() to give back the word as typed.
    const QString word = "\"时\\长\"";
    open();
    type(onPage(4, "Text5"), word);
    type(onPage(4, "Text6"), "地点");
    EXPECT_EQ(element("存档角色窗口时长/Label2").text(), word);

    open().writePlugins();
    EXPECT_EQ(element("存档角色窗口时长/Label2").text(), word);
    EXPECT_EQ(element("存档角色窗口地图/Label2").text(), "地点");
    EXPECT_EQ(evaluate(script, "Tarvessin.scFile_PlayTimeWord"), word);
}

TEST_F(Save, AnInputMethodStoresWhatItCommitsAndKeepsTheArrowsInTheBox)
{
    // One event carries both the text still being composed and the text to commit. It goes to the
    // widget with the focus, here the box that was typed in just before.
    const auto compose = [](const QString &underWay, const QString &committed) {
        QInputMethodEvent event(underWay, {});
        event.setCommitString(committed);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    open();
    unlock();
    type(onPage(2, "Text4"), "-");
    // The pointer rests on the bust, so an arrow key that got past the box would move it.
    hover(element("存档立绘"));
    const QPoint place = element("存档立绘").pos();

    compose("kong", {});
    EXPECT_EQ(stored("没有存档用语"), "-");
    compose({}, "空位");
    // Left puts the cursor between the two characters just committed, so 档 lands inside 空位 and not
    // behind it.
    press(editor(), Qt::Key_Left);
    compose({}, "档");
    EXPECT_EQ(stored("没有存档用语"), "-空档位");
    EXPECT_EQ(element("存档立绘").pos(), place);
}

TEST_F(Save, AFilledSlotShowsOnTheCanvasWhileTheBustKeepsItsPath)
{
    open();
    choose(onPage(6, "cr1/Combo1"), "12");
    dialogs.pick(newPicture({90, 120}));
    doubleClick(onPage(6, "cr1/Image1"));
    click(onPage(6, "cr1/Command1"));
    EXPECT_FALSE(exists(bust(12)));
    // The file of slot 12 is gone, yet its picture stays on the canvas, while the path told by the
    // middle click is still that of slot 1.
    EXPECT_EQ(element("存档立绘").image().size(), QSize(90, 120));
    click(element("存档立绘"), Qt::MiddleButton);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(bust(1)));
}

TEST_F(Save, GeneratingFieldsAddsTheMissingOnesAndKeepsTheRest)
{
    workingSet.db().write("ALTER TABLE kiv_save DROP COLUMN 存档序号图片高");
    workingSet.db().write("ALTER TABLE kiv_save DROP COLUMN 存档序号图片宽");
    // The tables are opened anew so that the working set starts from the columns that are left.
    workingSet.closeTables();
    workingSet.openTables();
    open().生成字段();
    // The two restored fields start at 0, and the existing 32 is not touched.
    EXPECT_EQ(stored("存档序号图片宽 存档序号图片高 存档选择窗口指针宽"), "0 0 32");
}
