/*
 * Lays out a form of nested tab pages and offers commands that check a name or back up a design.
 * Construction runs inwards: the constructor asks imagePage() for the ten type pages, and that
 * asks definitionPage() for the only one with fields. On the way definitionPage() sets m_name,
 * which create() reads when its button is clicked. The default tab bar of the inner pages is
 * replaced by rows of buttons that are kept in step with it.
 */
#include "prototype/kivtest2.h"

#include "controls/boxes.h"
#include "controls/helpbox.h"
#include "controls/recordgrid.h"
#include "controls/theme.h"
#include "platform/failure.h"
#include "prototype/components.h"
#include "prototype/filetools.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace kiv {
namespace {

void addPage(QTabWidget &pages, const QString &caption, QWidget *page = new QWidget)
{
    // The count is taken before the page is added, so the first one is called Page1. The tab
    // widget takes ownership of the page.
    pages.addTab(named(QString("Page%1").arg(pages.count() + 1), page), caption);
}

/// Stands in for the tab bar of `pages`, which cannot break into rows.
QLayout *tabRows(QTabWidget &pages)
{
    constexpr int tabsInRow = 5;
    auto *rows = new QGridLayout;
    rows->setSpacing(2);
    // A button group is exclusive by default: checking one tab unchecks the last, and both get
    // their toggled signal.
    auto *tabs = new QButtonGroup(&pages);
    // Buttons are made only for pages that exist now, so all of them must be added before this
    // function is called; a later page would have no button to check.
    for (int index = 0; index < pages.count(); ++index) {
        auto *tab = named(QString("Tab%1").arg(index + 1), new QPushButton(pages.tabText(index)));
        tab->setCheckable(true);
        QObject::connect(tab, &QPushButton::toggled, [tab](bool current) {
            // The empty palette drops the highlight of a tab that is no longer current.
            tab->setPalette({});
            if (current)
                theme::makePrimary(tab);
        });
        // Comes after the connection above, so that the tab that is current at the start is
        // highlighted too.
        tab->setChecked(index == pages.currentIndex());
        tabs->addButton(tab, index);
        // Index 7 lands in row 1, column 2, counted from 0.
        rows->addWidget(tab, index / tabsInRow, index % tabsInRow);
    }
    // idClicked comes from clicks alone, so the check mark set by the connection below does not
    // lead back here.
    QObject::connect(tabs, &QButtonGroup::idClicked, &pages, &QTabWidget::setCurrentIndex);
    QObject::connect(&pages, &QTabWidget::currentChanged, tabs,
                     [tabs](int index) { tabs->button(index)->setChecked(true); });
    pages.tabBar()->hide();
    return rows;
}

QComboBox *imageFolders()
{
    QComboBox *list = dropDown("TXT图像路径", {"menus_actorwindow", "menus_button", "menus_equip",
                                               "menus_item", "menus_main", "menus_save", "menus_self",
                                               "menus_skill", "menus_status", "pictures", "system"});
    // A folder that is not listed can be typed, but typing does not add it to the list. The box
    // starts out empty, with no entry chosen.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCurrentIndex(-1);
    return list;
}

} // namespace

kivtest2::kivtest2(WorkingSet &workingSet) : Form(workingSet, "kivtest2", "Form1")
{
    auto *pages = named("Pageframe1", new QTabWidget);
    addPage(*pages, "图像类", imagePage());
    addPage(*pages, "控件类");

    // Returns the command for one source folder. The command keeps its own copy of the path, as it
    // runs long after this call. The path is empty or ends in a backslash, because backUpDesign()
    // appends to it directly.
    const auto backUp = [this](const QString &source) {
        return [this, source] { prototype::backUpDesign(folder(), source); };
    };
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button("Command1", "Command1", [this] { create(); }));
    buttons->addWidget(button("Command2", "Command2", backUp({})));
    buttons->addWidget(button("Command3", "Command3", backUp("Project\\默认工程\\")));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    // On a small screen the form shrinks to the room there is.
    resizeAndCentre(QSize(860, 640).boundedTo(room()));
}

QWidget *kivtest2::imagePage()
{
    auto *types = named("Pageframe1", new QTabWidget);
    addPage(*types, "普通组件", definitionPage("普通组件"));
    for (const char *type :
         {"指定偏移", "零点", "半中点", "全中点", "父窗口", "子窗口", "动态血条", "布局图像", "纯图像"})
        addPage(*types, type);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // The rows are built only now, when the type pages are complete.
    layout->addLayout(tabRows(*types));
    layout->addWidget(types, 3);
    layout->addWidget(named("Grid1", new RecordGrid({})), 1);
    return page;
}

QWidget *kivtest2::definitionPage(const QString &recordMode)
{
    auto *hints = named("edit2", new HelpBox);
    hints->setFixedHeight(64);

    auto *fields = named("Shape1", new Card);
    auto *form = new QFormLayout(fields);
    const auto add = [&](const QString &caption, QWidget *box, const QString &hint = {}) {
        form->addRow(caption, box);
        // The label exists only once addRow() has made it. It gets the same hint as its box, so
        // pointing at either shows the text.
        for (QWidget *control : {form->labelForField(box), box}) {
            hints->explain(control, hint);
            control->setAttribute(Qt::WA_NoMousePropagation); // the card behind would clear the hint
        }
    };
    m_name = named("TXT组件名称", new TextBox);
    auto *mode = named("TXT记录方式", new QLineEdit(recordMode));
    makeDisplayOnly(mode);
    add("组件名称：", m_name, "组件的名称，组件的唯一标示，不可重复。");
    add("激活页面：", named("TXT激活页面", new NumberBox));
    add("层数：", named("TXT显示层数", new NumberBox));
    add("记录方式：", mode);
    add("图像路径：", imageFolders(), "组件的图片所在的文件夹，位于 test\\www\\img 之下。");
    add("横轴代码：", named("TXT横轴代码", new TextBox), "插件中接收组件横坐标的代码。");
    add("竖轴代码：", named("TXT竖轴代码", new TextBox), "插件中接收组件纵坐标的代码。");
    add("帮助信息：", named("EDT帮助信息", new QPlainTextEdit), "鼠标停在组件上时显示的说明。");

    auto *side = named("Shape2", new Card);
    auto *column = new QVBoxLayout(side);
    column->addWidget(named("Image1", new Picture(folder(), Picture::Fit::Preview)), 1);
    column->addWidget(hints);

    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(fields, 3);
    layout->addWidget(side, 2);
    // Moving from a control onto the ground around it clears the hint.
    for (QWidget *ground : QList<QWidget *>{page, fields, side})
        hints->explain(ground, {});
    return page;
}

void kivtest2::create()
{
    // This form has no way to pick a picture, so a good name gets no further either.
    if (prototype::newNameIn(*m_name, workingSet()))
        throw Failure(prototype::noPicture);
}

} // namespace kiv
