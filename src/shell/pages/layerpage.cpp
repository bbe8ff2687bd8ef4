/*
 * Runs the page for one kind of layer, with its texts and special cases taken from the definition.
 * The layer table's current record decides what is shown: handlers change the table or that
 * record, then showCurrent() copies the record into m_shown and refreshes the controls. The order
 * list is a separate snapshot that changes only when buildOrderList() runs, so it can lag behind
 * the table. Edits enable the save button, and save() writes the plugin.
 */
#include "shell/pages/layerpage.h"

#include "controls/dialogs.h"
#include "controls/pictureswap.h"
#include "controls/theme.h"
#include "platform/failure.h"
#include "shell/pages/layersettings.h"

#include <QGridLayout>
#include <QPushButton>

namespace kiv {
namespace {

RecordGrid *gridOf(const QString &name, const QStringList &fields)
{
    QList<RecordGrid::Column> columns;
    for (const QString &field : fields)
        columns.append({field, field});
    return named(name, new RecordGrid(columns));
}

} // namespace

// The definition is moved into its member first, and the later initializers read that member
// rather than the emptied parameter. This relies on the order in which the header declares the
// members.
LayerPage::LayerPage(WorkingSet &workingSet, LayerPageDef definition)
    : m_workingSet(workingSet),
      m_definition(std::move(definition)),
      m_layers(workingSet, m_definition.kind),
      m_settings(new LayerSettings(workingSet.folder(), m_definition))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6); // the hub has no height to spare
    row->addWidget(makeLists());
    row->addWidget(m_settings, 1);

    m_settings->menuChosen = [this](const QString &menu) { chooseMenu(menu); };
    m_settings->stored = [this] { m_list->showTable(m_layers.table()); };
    m_settings->saveNeeded = [this] { enableSave(); };
    onDoubleClick(&m_settings->pictureBox(), [this] { pickPicture(); });
    // This needs the lists from makeLists(). It goes through choose() so that the order list is
    // filled as well.
    choose(m_layers.table().current());
}

QWidget *LayerPage::makeLists()
{
    m_list = gridOf("Grid1", {"所属菜单", "菜单层级", "图片层级"});
    m_list->onChoose([this](const Record &layer) { choose(layer); });
    m_order = gridOf("Grid2", {"序号", "所属菜单", "菜单层级", "图片层级"});
    // The number is hidden from the user, but chooseNumberOf() needs the field to find the layer
    // again.
    m_order->hideColumn(0);
    m_order->onChoose([this](const Record &listed) { chooseNumberOf(listed); });

    m_remove = button("Command2", "删除背景", [this] { remove(); });
    m_save = button("Command3", "保存测试", [this] { save(); });
    m_save->setEnabled(false);
    m_save->setMinimumHeight(34);
    theme::makePrimary(m_save);

    auto *card = new Card;
    card->setFixedWidth(250);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(button("Command1", "新增背景", [this] { add(); }));
    buttons->addWidget(m_remove);
    auto *column = new QVBoxLayout(card);
    column->addWidget(m_list, 3);
    column->addLayout(buttons);
    column->addWidget(theme::title(m_definition.orderTitle));
    column->addWidget(m_order, 2);
    column->addWidget(m_save);
    return card;
}

void LayerPage::showCurrent()
{
    m_shown = m_layers.table().current();
    // The test of m_shown comes first, so isDefault() is not asked when the table has no current
    // record.
    m_settings->showLayer(m_shown, m_shown && m_layers.isDefault(*m_shown));
    m_remove->setEnabled(m_shown.has_value());
    m_list->showTable(m_layers.table());
    m_order->highlight(m_shown);
}

void LayerPage::buildOrderList()
{
    // With no layer shown the list is emptied.
    m_order->setRecords(m_shown ? m_layers.stackOf(*m_shown) : QList<Record>(), m_shown);
}

void LayerPage::enableSave()
{
    m_save->setEnabled(true);
}

void LayerPage::onPreview(RecordGrid::Chosen preview)
{
    const auto open = [this, preview = std::move(preview)] {
        // The layer is looked up at the click, so the preview gets the one shown then, and nothing
        // happens when there is none.
        if (m_shown)
            preview(*m_shown);
    };
    onClick(&m_settings->pictureBox(), open, Qt::RightButton);
}

void LayerPage::choose(const std::optional<Record> &layer)
{
    m_layers.table().setCurrent(layer);
    showCurrent();
    buildOrderList();
}

void LayerPage::chooseNumberOf(const Record &listed)
{
    // The snapshot may still list a layer that has been deleted, and whose number is free or another's.
    if (const auto layer = m_layers.table().find("序号", listed.trimmed("序号")))
        m_layers.table().setCurrent(layer);
    showCurrent();
}

void LayerPage::chooseMenu(const QString &menu)
{
    // The menu is set before the picture is renamed and is not set back if the rename fails; the
    // user is told and the new menu stays. m_shown must hold a layer here.
    Layers::setMenu(*m_shown, menu);
    if (m_layers.hasPicture(*m_shown)) {
        try {
            m_layers.renamePicture(*m_shown);
        } catch (const Failure &failure) {
            tellWhy(this, "移动文件发生错误！", failure.message());
        }
        if (m_definition.pictureRebuildsOrder)
            buildOrderList();
    }
    showCurrent();
}

void LayerPage::pickPicture()
{
    // The file dialog opens only when a layer is shown. Cancelling it changes nothing.
    const auto chosen = m_shown ? pickPng(this) : std::nullopt;
    if (!chosen)
        return;
    m_layers.setPicture(*m_shown, readPickedPicture(*chosen), m_definition.resetByPick);
    // This has to come before buildOrderList(), which builds its snapshot from the m_shown that is
    // refreshed here.
    showCurrent();
    if (m_definition.pictureRebuildsOrder)
        buildOrderList();
    enableSave();
}

void LayerPage::add()
{
    // The order list is not rebuilt, so it does not take in the new layer until its next snapshot.
    m_layers.add();
    showCurrent();
    enableSave();
}

void LayerPage::remove()
{
    // The default layer is refused before the question is asked. m_shown must hold a layer, which
    // the disabled button ensures when there is none.
    if (m_layers.isDefault(*m_shown))
        return tell(this, m_definition.guardMessage);
    if (!confirmOrCancel(this, m_definition.deleteQuestion, 系统提示))
        return;
    // The record is gone even if its picture cannot be deleted.
    attempt(this, [this] { m_layers.remove(*m_shown); });
    showCurrent();
}

void LayerPage::save()
{
    // If writing throws, the rest is skipped: no success message appears, the selection stays, and
    // the button remains enabled.
    m_definition.writePlugin(m_workingSet);
    tell(this, m_definition.savedMessage);
    choose(std::nullopt); // leaves the table on its first record
    m_save->setEnabled(false);
}

} // namespace kiv
