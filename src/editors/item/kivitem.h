#pragma once

#include "editors/frame/screeneditor.h"
#include "editors/item/categories.h"

namespace kiv {

class RecordGrid;

namespace item {
class ListEditor;
}

/// The editor of the item screen and of the item categories.
class kivitem : public ScreenEditor
{
    Q_OBJECT

public:
    explicit kivitem(WorkingSet &workingSet);

    /// Gives the design the place fields of every element that lacks them.
    void 生成字段() const { ScreenEditor::生成字段(design().table()); }

    /// A category's button stores into the category's own record.
    ElementFields fieldsOf(const Element &element) const override;

protected:
    void recorded(Element &element, const QString &zblx) override;

private:
    void addLayoutBox();
    void addSelectionPage();
    void addActorPage();
    void addListPage();
    void addFacePage();

    void addCategoryPage();
    void addCategoryButton(const Record &category);
    void addCategory(QLineEdit &nameBox);
    void deleteCategory();

    item::Categories m_categories;
    QList<NumberBox *> m_hiddenBoxPlace;
    item::ListEditor *m_menuList = nullptr;
    item::ListEditor *m_shopList = nullptr;
    RecordGrid *m_grid = nullptr;
};

} // namespace kiv
