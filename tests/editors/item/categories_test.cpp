#include "editors/item/kivitem.h"
#include "support/editortest.h"

#include <QPlainTextEdit>
#include <QTableView>

using namespace kiv;
using namespace kiv::test;
using testing::ElementsAre;

namespace {

QString pictureOf(const QString &category)
{
    return "test\\www\\img\\menus_item\\道具界面-" + category + "选项.png";
}

class ItemCategories : public EditorTest<kivitem>
{
protected:
    ItemCategories() { open(); }

    void add(const QString &name)
    {
        type(onPage(6, "cr2/Text10"), name);
        click(onPage(6, "cr2/Command5"));
    }

    QPlainTextEdit &box(int list) { return control<QPlainTextEdit>(QString("Page6/cr1/Edit%1").arg(list)); }
    QWidget &saveButton(int list) { return onPage(6, QString("cr1/Command%1").arg(list)); }

    /// Returns the messages.
    QStringList save(int list, const QString &text)
    {
        box(list).setPlainText(text);
        click(saveButton(list));
        return dialogs.takeTexts();
    }

    /// Returns the messages that follow the question.
    QStringList deleteCurrent()
    {
        dialogs.answer(QMessageBox::Yes);
        click(onPage(6, "cr2/Command1"));
        return dialogs.takeTexts().mid(1);
    }

    QString stored(const QString &field) { return workingSet.record("kiv_itemplus2").text(field); }
    Table &categories() { return workingSet.table("kiv_itemplus"); }
};

} // namespace

TEST_F(ItemCategories, ACategoryLivesFromItsAddingToItsDeletion)
{
    click(onPage(6, "cr2/Command1"));
    add(" 材料 ");
    add("材料包");
    EXPECT_EQ(read(pictureOf("材料")), read(pictureOf("空白")));
    EXPECT_THAT(save(2, " 材料\n材料包\n武器"),
                ElementsAre("物品类型列表成功保存！\n[\"材料\",\"材料包\",\"武器\"]"));

    unlock();
    drag(element("材料包"), {200, 0});
    drag(element("材料"), {458, 67});
    press(editor(), Qt::Key_Down);
    EXPECT_THAT(categories().record().values({"按钮坐标x", "按钮坐标y", "按钮坐标l", "按钮坐标r"}),
                ElementsAre(509, 87, 458, 68));
    EXPECT_EQ(control<QTableView>("Grid1").currentIndex().siblingAtColumn(2).data(), "68");

    open();
    EXPECT_EQ(element("材料").pos(), QPoint(458, 68));
    EXPECT_THAT(editor().canvasPictures(), testing::Contains(pictureOf("材料")));
    EXPECT_THAT(deleteCurrent(), ElementsAre("物品类型列表成功更新！\n[\"材料包\",\"武器\"]\n"));
    EXPECT_EQ(findElement(editor().cr1(), "材料"), nullptr);
    EXPECT_FALSE(exists(pictureOf("材料")));
    EXPECT_EQ(stored("商店物品类型"), "材料包\r武器\r");
    EXPECT_EQ(box(2).toPlainText(), "材料包\n武器\n");
    EXPECT_FALSE(saveButton(2).isEnabled());
}

TEST_F(ItemCategories, NamesThatWouldCollideAreRefused)
{
    add("Ore");
    const QStringList pictures = filesBelow("test\\www\\img");
    const QList<std::pair<QString, QString>> cases = {
        {"  ", "不能为空"},
        {"O", "【Ore】物品类型已经存在"},
        {"ORE", "【Ore】物品类型已经存在"},
        {"武器库", "系统类型"},
        {"道具", "系统类型"},
        {"关键道具", "系统类型"},
        {"空白", "系统类型"},
    };
    for (const auto &[name, message] : cases) {
        add(name);
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has(message))) << name.toStdString();
        EXPECT_EQ(control<QLineEdit>("Page6/Text10").text(), "");
    }
    add("..\\..\\x");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has("文件名")));
    EXPECT_EQ(categories().records().size(), 1);
    EXPECT_EQ(filesBelow("test\\www\\img"), pictures);
}

TEST_F(ItemCategories, ACategoryIsMadeOnlyWithAPicture)
{
    remove(pictureOf("空白"));
    add("物");
    EXPECT_EQ(read(pictureOf("物")), read(pictureOf("道具")));

    remove(pictureOf("道具"));
    add("食物");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Has("道具界面-道具选项.png")));
    EXPECT_EQ(categories().records().size(), 1);
}

TEST_F(ItemCategories, OnlyAListOfKnownNamesIsSaved)
{
    add("材料");
    const QString shipped = stored("菜单物品类型代码");
    for (const char *text : {"物品\n\n武器", "材", "材料包"}) {
        EXPECT_THAT(save(1, text), ElementsAre("你输入了未添加的物品类型！请检查后重试！"));
        EXPECT_TRUE(saveButton(1).isEnabled());
        EXPECT_EQ(stored("菜单物品类型代码"), shipped);
    }
    save(1, "");
    EXPECT_EQ(stored("菜单物品类型代码"), "[]");
    EXPECT_FALSE(saveButton(1).isEnabled());
}

TEST_F(ItemCategories, ADeletionLeavesAValidListWhateverTheBoxHolds)
{
    struct Case {
        QString draft, array, box;
    };
    for (const auto &[draft, array, shown] :
         {Case{"防具\n材料\n\n", "[\"防具\"]", "防具\n"}, Case{"防具", "[\"物品\"]", "防具"},
          Case{"材料\n错字", "[\"物品\"]", "错字\n"}}) {
        add("材料");
        save(1, "物品\n材料");
        box(1).setPlainText(draft);
        EXPECT_THAT(deleteCurrent(), ElementsAre());
        EXPECT_EQ(stored("菜单物品类型代码"), array);
        EXPECT_EQ(box(1).toPlainText(), shown);
    }
}
