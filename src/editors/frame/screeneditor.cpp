/*
 * Builds the window in which one screen of the game is laid out: a canvas that scrolls, property
 * pages to its right and the status bar below. The constructor does this from the Screen it takes
 * over, in the order layout, elements, tool page, so that an editor's own pages follow from number
 * 2. The tool page leads to a test run, an export or back to the hub, which stores a thumbnail
 * before done() is emitted. Keys reach the editor through a filter on the whole application,
 * installed when the window is shown.
 */
#include "editors/frame/screeneditor.h"

#include "controls/dialogs.h"
#include "controls/theme.h"
#include "core/help.h"
#include "core/testrun.h"
#include "editors/frame/recoverybox.h"
#include "editors/frame/statusbar.h"
#include "platform/desktop.h"
#include "platform/files.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>

namespace kiv {

// The base class is initialised first, so `form` and `caption` are read before `screen` is moved
// from.
ScreenEditor::ScreenEditor(WorkingSet &workingSet, Screen screen)
    : Form(workingSet, screen.form, screen.caption),
      m_screen(std::move(screen)),
      m_canvas(named("cr1", new QWidget(this))),
      m_pages(named("pf1", new QStackedWidget(this))),
      m_statusBar(new StatusBar(this))
{
    // closeEvent() goes back to the hub unless this has become 1, so a value left from earlier
    // must not stay.
    workingSet.guanbizhi = 0;
    layOut();
    // The definitions are moved out for good: afterwards `m_screen.elements` is empty, and
    // elements are to be looked up on the canvas.
    for (ElementDef &definition : std::exchange(m_screen.elements, {}))
        addElement(std::move(definition));
    addToolPage();
    setFocusPolicy(Qt::ClickFocus);
}

void ScreenEditor::layOut()
{
    constexpr int pagesWidth = 300;
    // Around a smaller canvas there would be no room for the controls that lead out of the editor.
    constexpr QSize leastRoom(320, 240);
    constexpr QSize largestCanvas(100'000, 100'000);

    const QSize resolution = m_screen.canvasSize.isValid() ? m_screen.canvasSize : workingSet().resolution();
    QPalette colours;
    colours.setColor(QPalette::Window, theme::canvas);
    m_canvas->setPalette(colours);
    // Each side is brought into 1 to 100,000: 0 by 480 becomes 1 by 480.
    m_canvas->resize(resolution.expandedTo({1, 1}).boundedTo(largestCanvas));

    auto *viewport = new QScrollArea(this);
    viewport->setFrameShape(QFrame::NoFrame);
    viewport->setFocusPolicy(Qt::NoFocus);
    viewport->setWidget(m_canvas);
    viewport->lower(); // a search for "cr1" must meet the canvas before the boxes of that name

    // The pages and the status bar keep their size and stay in view: the canvas scrolls in what is left.
    const QSize controls(pagesWidth, m_statusBar->height());
    viewport->resize(
        scrolledSize(m_canvas->size(), room() - controls, scrollBarBreadth(*viewport)).expandedTo(leastRoom));

    // The viewport may be larger than the canvas, so the rest is measured from it. With 320 by 240
    // shown, the window comes to 620 by 304: 300 for the pages, 64 for the status bar.
    const QSize shown = viewport->size();
    m_pages->setGeometry(shown.width(), 0, pagesWidth, shown.height());
    m_statusBar->setGeometry(0, shown.height(), shown.width() + pagesWidth, m_statusBar->height());
    resizeAndCentre(shown + controls);
}

void ScreenEditor::addToolPage()
{
    const auto pack = [this] {
        if (const auto target = pickExportFolder(this)) {
            packLayout(*target);
            inform(this, "成功导出文件！");
            openOnDesktop(*target);
        }
    };
    QPushButton *test = button("Command2", "测试布局", [this] { testLayout(); });
    theme::makePrimary(test);

    auto *tools = new QWidget;
    auto *grid = new QGridLayout(tools);
    grid->setContentsMargins({});
    grid->addWidget(test, 0, 0);
    grid->addWidget(button("Command1", "导出布局", pack), 0, 1);
    grid->addWidget(button("Command4", "使用帮助", [this] { openHelp(folder()); }), 1, 0);
    grid->addWidget(button("Command3", "返回上级", [this] { returnToHub(); }), 1, 1);
    for (QPushButton *tool : tools->findChildren<QPushButton *>())
        tool->setMinimumHeight(32);

    PropertyPage &page = addPage("基础设置");
    if (m_screen.openedByHub)
        page.addRemark("（Ctrl+PageDown 切换设置页）");
    page.add(tools);
    addRecoveryBox(page, *m_canvas);
}

Element &ScreenEditor::element(const QString &name) const
{
    Element *element = findElement(*m_canvas, name);
    // qFatal() ends the program, so this suits names that the code itself fixes; one picked by the
    // user goes through findElement(), which can return null.
    if (!element)
        qFatal("The canvas holds no element %s", qUtf8Printable(name));
    return *element;
}

Element &ScreenEditor::addElement(ElementDef definition)
{
    return *new Element(std::move(definition), *this, folder(), m_canvas);
}

void ScreenEditor::setShown(const QStringList &elements, bool shown) const
{
    for (const QString &name : elements)
        element(name).setVisible(shown);
}

PropertyPage &ScreenEditor::addPage(const QString &title)
{
    // The count is taken before the page joins the stack, so the first is "Page1", the same number
    // that page() takes.
    auto *page =
        named(QString("Page%1").arg(pageCount() + 1), new PropertyPage(title, folder(), *m_statusBar));
    m_pages->addWidget(page);
    return *page;
}

PropertyPage &ScreenEditor::page(int number) const
{
    // The cast relies on the stack holding nothing but PropertyPages, as addPage() puts there.
    // `number` must lie within 1 and pageCount(), since widget() gives null for any other.
    return *static_cast<PropertyPage *>(m_pages->widget(number - 1));
}

int ScreenEditor::pageCount() const
{
    return m_pages->count();
}

int ScreenEditor::shownPage() const
{
    return m_pages->currentIndex() + 1;
}

void ScreenEditor::showPage(int number)
{
    // The stack would hand the focus to a box of the new page, which would then swallow the arrow keys.
    if (number != shownPage() && m_pages->isAncestorOf(focusWidget()))
        setFocus();
    m_pages->setCurrentIndex(number - 1);
}

QStringList ScreenEditor::canvasPictures() const
{
    QList<Element *> elements = elementsIn(*m_canvas);
    for (const QString &container : m_screen.pack.containers)
        elements += elementsIn(element(container));

    QStringList pictures;
    for (const Element *element : std::as_const(elements)) {
        if (!element->path().isEmpty())
            pictures.append(element->path());
    }
    return pictures;
}

void ScreenEditor::packLayout(const QString &target)
{
    // The qualifier is needed: inside the class the plain name means this method, not the free
    // function.
    kiv::packLayout(folder(), canvasPictures(), m_screen.pack, target);
}

void ScreenEditor::writePlugins()
{
    if (m_screen.writePlugins)
        m_screen.writePlugins(workingSet());
}

void ScreenEditor::testLayout()
{
    writePlugins();
    if (m_screen.testMap.isEmpty())
        startGame(workingSet());
    else
        testRun(workingSet(), m_screen.testMap);
}

void ScreenEditor::storeThumbnail()
{
    const QPixmap canvas = m_canvas->grab({QPoint(), shownPartOf(m_canvas->size())});
    myFll::Thumbnail(folder(), {200, 146}, canvas.toImage(), m_screen.thumbnail);
}

void ScreenEditor::returnToHub()
{
    attempt(this, [this] { storeThumbnail(); });
    emit done();
}

void ScreenEditor::showEvent(QShowEvent *)
{
    // The keys belong to the canvas: a box has them only once it is clicked, and a button never.
    for (QWidget *control : m_pages->findChildren<QWidget *>()) {
        // This takes in check boxes and radio buttons, which are QAbstractButtons too. A control
        // added after this event keeps its own policy until the next one.
        if (qobject_cast<QAbstractButton *>(control))
            control->setFocusPolicy(Qt::NoFocus);
        else if (control->focusPolicy() != Qt::NoFocus)
            control->setFocusPolicy(Qt::ClickFocus);
    }
    // The filter sees a key before the focused widget does. Showing the window again adds no
    // second one, as Qt keeps a filter object once.
    if (m_screen.takesKeys)
        qApp->installEventFilter(this);
}

void ScreenEditor::closeEvent(QCloseEvent *)
{
    if (m_screen.openedByHub && workingSet().guanbizhi != 1)
        returnToHub();
}

} // namespace kiv
