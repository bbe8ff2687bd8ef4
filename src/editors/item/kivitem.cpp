#include "editors/item/kivitem.h"

#include "controls/pwk_putong.h"
#include "controls/recordgrid.h"
#include "editors/item/canvas.h"
#include "editors/item/files.h"
#include "editors/item/plugin.h"
#include "platform/failure.h"

namespace kiv {
namespace {

Screen itemScreen()
{
    return {.form = "kivitem",
            .caption = "KIVITEM",
            .table = "kiv_item",
            .thumbnail = item::thumbnail,
            .testMap = "data\\物品栏.json",
            .modes = item::recordModes(),
            .elements = item::elements(),
            .writePlugins = item::writePlugins,
            .pack = item::packList()};
}

bool isCategoryButton(const Element &element)
{
    return element.definition().modes.step == "c-全中点2";
}

} // namespace

kivitem::kivitem(WorkingSet &workingSet) : ScreenEditor(workingSet, itemScreen()), m_categories(workingSet)
{
    restorePlaces();
    for (const Record &category : m_categories.table().records())
        addCategoryButton(category);

    addLayoutBox();
    addSelectionPage();
    addActorPage();
    addListPage();
    addFacePage();
    addCategoryPage();
}

void kivitem::addCategoryButton(const Record &category)
{
    addElement(moveimage::pwk_putong(item::Categories::nameOf(category), category.trimmed("按钮资源"),
                                     {category.integer("按钮坐标l"), category.integer("按钮坐标r")}));
}

ElementFields kivitem::fieldsOf(const Element &element) const
{
    if (!isCategoryButton(element))
        return ScreenEditor::fieldsOf(element);

    const auto category = m_categories.find(element.name());
    if (!category)
        throw Failure("【" + element.name() + "】物品类型已经不存在！");
    return {.record = *category, .x = "按钮坐标x", .y = "按钮坐标y", .left = "按钮坐标l", .top = "按钮坐标r"};
}

void kivitem::recorded(Element &element, const QString &)
{
    if (isCategoryButton(element)) {
        m_categories.table().setCurrent(m_categories.find(element.name()));
        m_grid->showTable(m_categories.table());
    } else if (element.name() == "物品隐藏选择框") {
        for (NumberBox *box : std::as_const(m_hiddenBoxPlace))
            box->refresh();
    }
}

} // namespace kiv
