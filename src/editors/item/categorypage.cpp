// Page 6: the custom item categories, and the lists that say where the game shows them.

#include "editors/item/kivitem.h"

#include "controls/dialogs.h"
#include "controls/recordgrid.h"
#include "editors/item/files.h"
#include "editors/item/listeditor.h"
#include "platform/files.h"

#include <QHeaderView>
#include <QPushButton>

namespace kiv {
namespace {

QString listHint(const QString &where)
{
    return where + "显示的物品类型，填上类型名字一行一个排列顺序，不需要的可以不填写。\n"
                   "★没使用的物品类型设计界面依然会存在，请点击相应按钮，自行设置隐藏或显示。\n"
                   "★所有按钮顺序会按本列表排列，请自行设计界面中的按钮顺序。";
}

} // namespace

void kivitem::addCategoryPage()
{
    PropertyPage &page = addPage("自定义物品类型");
    const QString menuHint = listHint("物品菜单");

    m_menuList =
        new item::ListEditor({workingSet(), "菜单物品类型"}, 1, "菜单", page.helpIcon("Image4", menuHint));
    m_shopList = new item::ListEditor({workingSet(), "商店物品类型"}, 2, "商店",
                                      page.helpIcon("Image1", listHint("商店买卖时")));
    page.addPlainBox("cr1", "管理物品类型").addRow({m_menuList, m_shopList});

    m_grid =
        named("Grid1", new RecordGrid({{"按钮名称", "按钮名称"}, {"X", "按钮坐标l"}, {"Y", "按钮坐标r"}}));
    m_grid->setFixedHeight(170);
    m_grid->horizontalHeader()->setDefaultSectionSize(56);
    for (const int column : {1, 2})
        m_grid->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    m_grid->onChoose([this](const Record &category) { m_categories.table().setCurrent(category); });

    SettingsBox &box = page.addBox("cr2", "新增物品类型", menuHint);
    TextBox &name = box.text("Text10", "类型名称:");
    box.add(button("Command5", "新增类型", [this, &name] { addCategory(name); }));
    box.add(m_grid).showTable(m_categories.table());
    box.add(button("Command1", "删除类型", [this] { deleteCategory(); }));
}

void kivitem::addCategory(QLineEdit &nameBox)
{
    const QString name = trimBlanks(nameBox.text());
    if (const auto refusal = m_categories.refusal(name)) {
        tell(this, *refusal);
        nameBox.clear();
        return;
    }
    addCategoryButton(m_categories.add(name));
    m_grid->showTable(m_categories.table());
}

void kivitem::deleteCategory()
{
    const auto category = m_grid->currentRecord();
    if (!category || !confirm(this, "确定要删除当前类型吗？", 系统提示))
        return;

    const QString name = item::Categories::nameOf(*category);
    bool shopChanged = false;
    workingSet().db().transact([&] {
        category->markDeleted();
        m_menuList->list().forget(name, m_menuList->draft());
        shopChanged = m_shopList->list().forget(name, m_shopList->draft());
    });
    m_menuList->dropLine(name);
    m_shopList->dropLine(name);
    m_grid->showTable(m_categories.table());
    delete findElement(cr1(), name);

    myFll::DeleteFiles(folder(), item::optionPicture(name));
    if (shopChanged)
        tell(this, "物品类型列表成功更新！\n" + m_shopList->list().arrayText() + '\n');
}

} // namespace kiv
