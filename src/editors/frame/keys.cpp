// The editor's keys: Esc, the page keys and the nudge.

#include "editors/frame/screeneditor.h"

#include "controls/dialogs.h"
#include "editors/frame/statusbar.h"

#include <QApplication>
#include <QKeyEvent>

namespace kiv {
namespace {

QPoint arrowOf(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {};
    }
}

Qt::KeyboardModifiers modifiersOf(const QKeyEvent &key)
{
    return key.modifiers() & ~Qt::KeypadModifier;
}

bool isModifier(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Shift || key.key() == Qt::Key_Control || key.key() == Qt::Key_Alt ||
           key.key() == Qt::Key_Meta;
}

} // namespace

// The filter is on the application, so that the form sees a key before the box that has the focus does.
bool ScreenEditor::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod) ||
        !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return false;
    if (event->type() == QEvent::KeyPress)
        return handleKey(*static_cast<QKeyEvent *>(event));
    // An input method keeps the keys to itself, but this is typing too.
    m_typing |= !static_cast<QInputMethodEvent *>(event)->commitString().isEmpty();
    return false;
}

bool ScreenEditor::handleKey(const QKeyEvent &key)
{
    if (isModifier(key))
        return false;
    if (m_screen.openedByHub && modifiersOf(key) == Qt::ControlModifier &&
        (key.key() == Qt::Key_PageDown || key.key() == Qt::Key_PageUp)) {
        stepPage(key.key() == Qt::Key_PageDown ? 1 : -1);
        return true;
    }

    Element *element = isLocked() ? nullptr : m_statusBar->currentElement();
    if (key.key() == Qt::Key_Escape) {
        setFocus();
        showPage(1);
    } else if (focusWidget() && focusWidget() != this) {
        // A box keeps its keys, but for the arrows once the user has turned to an element.
        if (m_typing || arrowOf(key).isNull() || !element || !element->underMouse()) {
            m_typing = true;
            return false;
        }
        setFocus();
    }
    if (element && element->isVisible())
        attempt(this, [&] { nudge(*element, key); });
    return true;
}

void ScreenEditor::stepPage(int direction)
{
    // The tool page always has content, so this ends.
    int number = shownPage();
    do
        number = (number - 1 + direction + pageCount()) % pageCount() + 1;
    while (!page(number).hasContent());
    showPage(number);
}

void ScreenEditor::nudge(Element &element, const QKeyEvent &key)
{
    const ElementDef &definition = element.definition();
    const QPoint arrow = arrowOf(key);
    QRect geometry = element.geometry();

    if (modifiersOf(key) == Qt::NoModifier) {
        geometry.translate(arrow);
    } else if (modifiersOf(key) == Qt::ShiftModifier) {
        const ElementFields fields = fieldsOf(element);
        const bool resizes =
            definition.keysResize || (m_screen.keysResizeStoredSizes && fields.record.has(fields.width));
        const QSize size = geometry.size() + QSize(arrow.x(), arrow.y());
        const bool tooSmall = (arrow.x() < 0 && size.width() <= definition.grip) ||
                              (arrow.y() < 0 && size.height() <= definition.grip);
        if (resizes && !tooSmall)
            geometry.setSize(size);
    }
    // Any key stores the element, whether it has moved or not.
    element.stepTo(geometry);
}

} // namespace kiv
