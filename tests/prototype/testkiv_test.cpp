/*
 * Drives the prototype editor from its panel: components are created, dragged, edited in the grid
 * and rebuilt, and the table, the picture files and the readout are compared with what the canvas
 * shows. The helpers fill in one page of the panel and press its button, so a test reads as a
 * series of user steps. What was typed or picked stays in the panel between calls, and the tests
 * about refused input build on that.
 */
#include "prototype/testkiv.h"

#include "platform/files.h"
#include "support/editortest.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>

using namespace kiv;
using namespace kiv::test;
using testing::Contains;
using testing::ElementsAre;

namespace {

const QString pictures = "test\\www\\img\\My Parts\\";

class Prototype : public EditorTest<testkiv>
{
protected:
    // The picture folder has to exist before the editor opens, since the tests browse to it.
    Prototype()
    {
        makeFolder(folder().resolve(pictures));
        open();
    }

    /// A control of the panel, which is shown with its page `tab` in front.
    QWidget &inPanel(int tab, const QString &path)
    {
        // The panel starts hidden and is opened by a button on page 6; clicking that button while
        // the panel is shown is avoided.
        if (control("pf3").isHidden())
            click(onPage(6, "cr1/Command1"));
        // The argument counts from 1 like the page names, while the tab widget counts from 0.
        control<QTabWidget>("pf3/pf").setCurrentIndex(tab - 1);
        return control("pf3/" + path);
    }

    void pickPicture()
    {
        // The answer has to be queued before the click, because the file dialog is asked for
        // during it.
        dialogs.pick(newPicture({64, 48}));
        doubleClick(inPanel(1, "Page1/Image1"));
    }

    void browse(int tab, const QString &path)
    {
        dialogs.pick(folder().resolve(path));
        click(inPanel(tab, QString("Page%1/Command2").arg(tab)));
    }

    void createImage(const QString &name, const QString &page = "2")
    {
        type(inPanel(1, "Page1/Text1"), name);
        type(inPanel(1, "Page1/Text7"), page);
        click(inPanel(1, "Command5"));
    }

    void createControl(const QString &name, const QString &kind, const QString &page)
    {
        type(inPanel(2, "Page2/Text1"), name);
        choose(inPanel(2, "Page2/Combo1"), kind);
        type(inPanel(2, "Page2/Text6"), page);
        click(inPanel(2, "Page2/Command5"));
    }

    void editCell(int row, int column, const QString &text)
    {
        QAbstractItemModel &model = *control<QTableView>("pf3/Grid1").model();
        model.setData(model.index(row, column), text);
        // Lets work that the edit has queued run before the test looks at the result.
        QApplication::processEvents();
    }

    // Taking the texts empties the list, so this also proves that no other message came up since
    // the last check.
    void expectMessage(const QString &part) { EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has(part))); }
    QList<Record> components() { return workingSet.table("kiv_botton").records(); }
};

} // namespace

TEST_F(Prototype, AComponentIsRebuiltWhereItWasDragged)
{
    // A picture of the same name is already there, so creating Gem has to back it up before
    // replacing it.
    write(pictures + "Gem.png", "older");
    pickPicture();
    browse(1, pictures);
    choose(inPanel(1, "Page1/Combo2"), "普通父布局");
    // The spaces around the name are dropped, as the readout and the file name show.
    createImage(" Gem ");
    EXPECT_EQ(read("img\\temp\\Gem(备份).png"), "older");
    unlock();
    drag(element("Gem"), {120, 80});
    EXPECT_EQ(readout(), "Gem 120,80 64×48");
    EXPECT_THAT(components().first().values({"组件图片", "组件坐标x", "组件位置y", "组件尺寸w", "激活页面"}),
                ElementsAre(pictures + "Gem.png", 120, 80, 64, 2));

    // Reopening gives an empty canvas although the row is stored; Command1 then rebuilds the
    // component from the table.
    open();
    EXPECT_EQ(findElement(editor().cr1(), "Gem"), nullptr);
    click(inPanel(1, "Command1"));
    EXPECT_EQ(element("Gem").geometry(), QRect(120, 80, 64, 48));

    editCell(0, 3, "7");
    editCell(0, 2, "零点");
    click(inPanel(1, "Command1"));
    // One element is there without any component, as the next test shows. Two therefore means that
    // rebuilding replaced Gem and did not add it again.
    EXPECT_EQ(elementsIn(editor().cr1()).size(), 2);
    unlock();
    drag(element("Gem"), {5, 5});
    // The drag starts from the typed x of 7 and the earlier y of 80, so 5 more each way gives 12
    // and 85.
    EXPECT_EQ(element("Gem").pos(), QPoint(12, 85));
    // The drag leaves this field at the typed 7, although the element now stands at 12.
    EXPECT_EQ(components().first().integer("组件位置x"), 7);
    EXPECT_THAT(packLayout(), Contains(pictures + "Gem.png"));
}

TEST_F(Prototype, AnIncompleteOrCollidingComponentIsRefused)
{
    // Each refusal is answered by supplying what it asked for, so the next attempt reaches the
    // next check: first the picture, then the folder, then the page.
    createImage("a");
    expectMessage("图片");
    pickPicture();
    // A folder outside test is refused and not remembered, so the next attempt still lacks a path.
    browse(1, "img");
    expectMessage("test");
    createImage("a");
    expectMessage("路径");
    browse(1, pictures);
    createImage("a", "7");
    expectMessage("1 到 6");
    // Makes the picture of b impossible to write, which tests a failure after the name has passed
    // its checks.
    block(pictures + "b.png");
    // In turn: a name that is empty once trimmed, one that a control already has, one that is no
    // file name, and one whose picture cannot be written.
    for (const auto &[name, message] : {std::pair{" ", "组件名称不能为空！"},
                                        {"物品隐藏选择框", "已经被"},
                                        {"..\\a", "文件名"},
                                        {"b", "b.png"}}) {
        createImage(name);
        expectMessage(message);
    }
    // No refused attempt may leave a row or an element behind, not even the one that failed at the
    // file.
    EXPECT_EQ(components().size(), 0);
    EXPECT_EQ(elementsIn(editor().cr1()).size(), 1);

    createImage("abc");
    // Page 0 is accepted for a picture, though 7 was refused and the controls page refuses 0.
    createImage("ab", "0");
    createImage("abc");
    expectMessage("【abc】组件已经存在！");
    // Three refused names and one height that is no number make the four messages below.
    for (const char *name : {"", "abc", "物品隐藏选择框"})
        editCell(1, 0, name);
    editCell(1, 4, "高");
    EXPECT_EQ(dialogs.takeTexts().size(), 4);
    // Renaming away and back shows that a name is free again once its component has given it up.
    editCell(1, 0, "x");
    editCell(1, 0, "ab");
    EXPECT_THAT(components().last().values({"组件名称", "组件位置y"}), ElementsAre("ab", 0));
}

TEST_F(Prototype, ControlsAndSamplesArePlacedOnceAndStoreNothing)
{
    type(inPanel(2, "Page2/Text2"), "80");
    createControl("ab", "文本框", "0");
    expectMessage("1 到 6");
    createControl("ab", "文本框", "4");
    // Another kind under the same name is refused as well, since the names are shared by the
    // kinds.
    createControl("ab", "单选框", "4");
    expectMessage("已经被");
    EXPECT_EQ(control("Page4/ab/text1").width(), 80);

    QWidget &box = control("Page4/ab");
    // Without unlocking, the drag moves nothing and the readout stays blank.
    drag(box, {3, 4}, QPoint(8, 12));
    EXPECT_EQ(readout(), " 0,0 0×0");
    unlock();
    drag(box, {3, 4}, QPoint(8, 12));
    // The control started at 50,50 and the locked drag did not count, so 3 and 4 more give 53,54.
    EXPECT_EQ(box.pos(), QPoint(53, 54));
    // The name is shown but the numbers stay zero, because such a control has no stored row.
    EXPECT_EQ(readout(), "ab 0,0 0×0");

    // Repeated clicks must not place a sample twice; the counts below would grow if they did.
    for (const char *sample : {"pf2/Command2", "pf2/Command2", "pf2/Command1", "pf2/Command3"})
        click(control(sample));
    click(onPage(6, "Command3"));
    click(onPage(6, "Command3"));
    EXPECT_EQ(editor().findChildren<Element *>("text10").size(), 2);
    EXPECT_EQ(editor().findChildren<Element *>("text11").size(), 1);
    EXPECT_EQ(components().size(), 0);
}

TEST_F(Prototype, EachSlotPickerKeepsItsOwnFamily)
{
    for (const QString family : {"A", "B"}) {
        write(pictures + family + "_1.png", read(newPicture()));
        browse(2, pictures + family + "_1.png");
        createControl(family, "头像框", family == "A" ? "2" : "3");
    }
    // A_1.png is gone at the end, A_7.png has been added and B_1.png is untouched, so the picker
    // of A works on its own names alone.
    click(onPage(2, "A/Command1"));
    choose(onPage(2, "A/Combo1"), "7");
    EXPECT_FALSE(onPage(2, "A/Command1").isEnabled());
    dialogs.pick(newPicture());
    doubleClick(onPage(2, "A/Image1"));
    EXPECT_THAT(filesBelow(pictures), ElementsAre("A_7.png", "B_1.png"));

    unlock();
    QWidget &picker = onPage(3, "B");
    const QWidget &caption = find(picker, "Label3");
    // The point is given in the picker's coordinates but lies on a child label, so hovering and
    // dragging have to work through the children.
    const QPoint onCaption = caption.mapTo(&picker, caption.rect().center());
    hover(picker, onCaption);
    EXPECT_EQ(readout(), "B 0,0 0×0");
    drag(picker, {9, 40}, onCaption);
    EXPECT_EQ(picker.pos(), QPoint(9, 40));
}

TEST_F(Prototype, TheTestWritesTheItemFilesAndLeavesTheFirstMap)
{
    // The shipped plug-ins are remembered and then emptied, so equality afterwards proves that the
    // test run wrote them again.
    const QString scene = plugin("KIV_SceneItem.js");
    const QString categories = plugin("Pelna_ItemCategory.js");
    write("test\\www\\js\\plugins\\KIV_SceneItem.js", {});
    write("test\\www\\js\\plugins\\Pelna_ItemCategory.js", {});
    // This map has to survive, unlike in the hub's test run, which replaces it with the main menu.
    write("test\\www\\data\\Map001.json", "{}");
    testLayout();
    EXPECT_EQ(plugin("KIV_SceneItem.js"), scene);
    EXPECT_EQ(plugin("Pelna_ItemCategory.js"), categories);
    EXPECT_EQ(read("test\\www\\data\\Map001.json"), "{}");
    EXPECT_TRUE(gameStarted());

    // The spy is attached after the game has started, so it covers just the closing, which must
    // not report the editor as done.
    const QSignalSpy done(&editor(), &ScreenEditor::done);
    editor().close();
    EXPECT_EQ(done.size(), 0);
}

TEST_F(Prototype, TheReaderAddsEachParameterWithItsDefault)
{
    // Both spellings match because parameters[' ends in rs['. The default runs from the bars to
    // the first closing bracket, so c gives 'x' without the (1). The 1022 spaces put rs at the end
    // of the first 1024 bytes of its line and its bracket beyond them, and cut is not reported;
    // neither are the empty name and the unclosed one. The line ends are mixed on purpose.
    write("a.js", "a = Number(parameters['宽度'] || 816);\r\nb = 2;\rc = f(rs['c'] || 'x') + (1)\n" +
                      QByteArray(1022, ' ') + "rs['cut'] || 1)\nrs[''] || 2)\nrs['open");
    // The second reading adds to the text and does not replace it.
    for (int read = 0; read < 2; ++read) {
        dialogs.pick(folder().resolve("a.js"));
        click(onPage(6, "Command2"));
    }
    EXPECT_EQ(control<QPlainTextEdit>("Page6/Edit1").toPlainText(), "宽度816\nc'x'\n宽度816\nc'x'\n");
}

TEST_F(Prototype, LeftPastesAReferenceToTheNamedComponent)
{
    // The name typed on the first tab is the one that the button on the second tab refers to.
    type(inPanel(1, "Page1/Text1"), "宝石");
    click(inPanel(2, "Command3"));
    EXPECT_THAT(control<QPlainTextEdit>("pf3/Page1/Edit1").toPlainText(), Has("宝石.Left"));
}

TEST_F(Prototype, TheCopyButtonNeedsTheGameProjectOfAnExport)
{
    const QString exported = outsideFolder();
    write(exported + "/test/www/js/plugins/a.js", "a");
    write(exported + "/test/www/img/b.png", "b");
    dialogs.pick(exported);
    click(control("Command1"));
    // Without the project folder the export is refused before anything is copied, so it still
    // holds its two files.
    expectMessage("KIV程序");
    EXPECT_EQ(filesBelow(exported).size(), 2);

    makeFolder(exported + "/KIV程序");
    dialogs.pick(exported);
    click(control("Command1"));
    // The content of test/www lands directly in the project folder, without those two levels.
    EXPECT_THAT(filesBelow(exported + "/KIV程序"), ElementsAre("img\\b.png", "js\\plugins\\a.js"));
    EXPECT_THAT(dialogs.opened(), ElementsAre(exported));
}
