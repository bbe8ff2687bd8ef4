/*
 * Puts a panel over the canvas of a screen editor, with two describing pages on the left and a
 * grid of stored records on the right. The grid writes what is typed straight into a record, while
 * an element reaches the canvas only through build(). Both making a record and building an element
 * hide the panel once they succeed, which uncovers the canvas.
 */
#include "prototype/componentpanel.h"

#include "controls/pwk_putong.h"
#include "controls/recordgrid.h"
#include "prototype/components.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>

namespace kiv::prototype {

ComponentPanel::ComponentPanel(ScreenEditor &editor)
    : QWidget(&editor),
      m_editor(editor),
      m_imagePage(new ImagePage(editor)),
      m_controlPage(new ControlPage(editor)),
      m_grid(named("Grid1", new RecordGrid({{"组件名称", "组件名称"},
                                            {"组件类型", "组件类型"},
                                            {"记录方式", "记录方式"},
                                            {"left", "组件位置x"},
                                            {"top", "组件位置y"}})))
{
    setObjectName("pf3");
    setAutoFillBackground(true);
    setGeometry(editor.cr1().rect().marginsRemoved({16, 24, 16, 24}));
    hide();

    auto *pages = named("pf", new QTabWidget);
    pages->setDocumentMode(true);
    pages->setFixedWidth(340);
    pages->addTab(m_imagePage, "图像类");
    pages->addTab(m_controlPage, "控件类");
    pages->setCurrentWidget(m_controlPage);
    // pasteLeft() works on the picture page, so that page comes to the front first; the panel
    // starts with the other one.
    const auto paste = [this, pages] {
        pages->setCurrentWidget(m_imagePage);
        m_imagePage->pasteLeft();
    };

    auto *layout = new QGridLayout(this);
    layout->addWidget(pages, 0, 0, 2, 1);
    layout->addWidget(m_grid, 0, 1, 1, 3);
    layout->addWidget(button("Command5", "新建组件", [this] { create(); }), 1, 1);
    layout->addWidget(button("Command1", "生成组件", [this] { build(); }), 1, 2);
    layout->addWidget(button("Command3", "Left", paste), 1, 3);
    setUpGrid();
}

void ComponentPanel::setUpGrid()
{
    constexpr int rowHeight = 18;
    // The minimum is lowered along with the default, as a header's own minimum depends on style
    // and font and may exceed 18 pixels.
    m_grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_grid->setSelectionBehavior(QTableView::SelectItems);
    m_grid->onChoose([](const Record &component) { component.table().setCurrent(component); });
    // The canvas goes along because a new name must also be free among its children.
    m_grid->makeEditable([this](const Record &component, const QString &field, const QString &text) {
        editComponent(component, field, text, m_editor.cr1());
    });
    refresh();
}

void ComponentPanel::refresh()
{
    m_grid->showTable(components(m_editor.workingSet()));
}

void ComponentPanel::create()
{
    // After a refused name the panel stays open, so that another can be typed.
    if (m_imagePage->create()) {
        refresh();
        hide();
    }
}

void ComponentPanel::build()
{
    const auto component = m_grid->currentRecord();
    if (!component)
        return;

    const QString name = component->trimmed("组件名称");
    const QPoint place(component->integer("组件位置x"), component->integer("组件位置y"));
    QWidget &canvas = m_editor.cr1();
    // An element of this name is only moved if it also shows the record's picture: with (120, 80)
    // stored, one now at (300, 80) goes back to (120, 80). Otherwise the name must be free, so an
    // unrelated widget that bears it ends in a Failure and the panel stays open.
    if (Element *built = findElement(canvas, name); built && componentOf(*built, component->table())) {
        built->move(place);
    } else {
        requireFreeName(name, canvas);
        new Element(pwk_putong(name, component->trimmed("组件图片"), place), m_editor, m_editor.folder(),
                    &canvas);
    }
    hide();
}

} // namespace kiv::prototype
