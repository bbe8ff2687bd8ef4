/*
 * Turns the gestures of a test into mouse and key events for the window that holds a widget. Mouse
 * gestures first go through `aim`, which scrolls the widget into view and yields a point in window
 * coordinates; keys go through `sendKey`, which activates the window if need be. Typing, options
 * and grid rows are built on these two. A widget that cannot be found or reached ends the gesture
 * with an exception.
 */
#include "support/input.h"

#include "controls/element.h"
#include "support/printers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

namespace kiv::test {
namespace {

// Searches level by level, so a shallow match wins over a deeper one, and on one level the first
// child wins. `root` itself is not tested. Objects that are no widgets are searched through but
// not returned.
QWidget &nearestNamed(const QWidget &root, const QString &name)
{
    for (QObjectList level = root.children(); !level.isEmpty();) {
        QObjectList next;
        for (QObject *object : std::as_const(level)) {
            if (object->isWidgetType() && object->objectName() == name)
                return *static_cast<QWidget *>(object);
            next += object->children();
        }
        level = next;
    }
    throw std::runtime_error((root.objectName() + " holds no " + name).toStdString());
}

QWindow *windowOf(const QWidget &widget)
{
    return widget.window()->windowHandle();
}

/// Where in its window the pointer must go.
QPoint aim(QWidget &widget, std::optional<QPoint> at)
{
    QApplication::processEvents(); // pending layouts
    const auto *element = qobject_cast<Element *>(&widget);
    // Goes outwards from the widget, so that nested scroll areas are each scrolled. For an
    // `Element` the loop does not run.
    for (QWidget *outer = &widget; outer && !element; outer = outer->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(outer))
            area->ensureWidgetVisible(&widget);
    }
    // Buttons with a caption answer only where that is.
    if (!at && (widget.inherits("QRadioButton") || widget.inherits("QCheckBox")) && widget.isVisible())
        at = QPoint(8, widget.height() / 2);
    // Stays clear of the grip along the edges: with a grip of 4 the point lies at least 5 pixels
    // inside. An element too small for that gets the search without a margin below.
    if (!at && element && element->isMovable())
        at = reachablePoint(widget, element->definition().grip + 1);
    if (!at)
        at = reachablePoint(widget);
    if (!at)
        throw std::runtime_error("the pointer cannot reach " + widget.objectName().toStdString());
    // A point given by the caller is in the widget's coordinates and is not tested for being
    // reachable.
    return widget.mapTo(widget.window(), *at);
}

// The event goes to the window, so the key reaches whatever has the focus there, which need not be
// `widget`.
void sendKey(QWidget &widget, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    // A dialog that has just closed leaves no window active, and no box with the focus.
    if (!widget.isActiveWindow())
        showAndActivate(*widget.window());
    QTest::sendKeyEvent(QTest::Click, windowOf(widget), key, text, modifiers);
}

QPoint rowPoint(QAbstractItemView &view, int row)
{
    const QModelIndex cell = view.model()->index(row, view.model()->columnCount() - 1);
    // Scrolling comes first, because `visualRect` depends on the current scroll position.
    view.scrollTo(cell);
    return view.visualRect(cell).center();
}

} // namespace

// Resolves one name, then the rest of the path below it. It does not go back: if the nearest
// "Page2" lacks the next name, the search throws, even if another "Page2" has it.
QWidget &findWidget(const QWidget &root, const QString &path)
{
    QWidget &first = nearestNamed(root, path.section('/', 0, 0));
    return path.contains('/') ? findWidget(first, path.section('/', 1)) : first;
}

void showAndActivate(QWidget &window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

std::optional<QPoint> reachablePoint(const QWidget &widget, int margin)
{
    const auto reaches = [&widget](QPoint at) {
        const QWidget *hit = widget.window()->childAt(widget.mapTo(widget.window(), at));
        // The inner widgets of Qt's own controls count as the control.
        return hit == &widget || (hit && widget.isAncestorOf(hit) && !qobject_cast<const Element *>(hit));
    };
    // A widget 10 pixels wide with a margin of 5 gives left 5 and right 4, which is not valid; the
    // loops then find nothing either.
    const QRect inside = widget.rect().adjusted(margin, margin, -margin, -margin);
    if (inside.isValid() && reaches(inside.center()))
        return inside.center();
    // Testing every second pixel still finds any free spot of at least 2×2 pixels.
    for (int y = inside.top(); y <= inside.bottom(); y += 2) {
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            if (reaches({x, y}))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

void hover(QWidget &widget, std::optional<QPoint> at)
{
    const QPoint target = aim(widget, at);
    // Qt drops a move to where the pointer already is.
    QTest::mouseMove(windowOf(widget), target + QPoint(1, 0));
    QTest::mouseMove(windowOf(widget), target);
}

void turnWheel(QWidget &widget)
{
    const QPoint global = widget.mapToGlobal(QPoint(1, 1));
    for (QWidget *receiver = &widget; receiver; receiver = receiver->parentWidget()) {
        QWheelEvent turn(receiver->mapFromGlobal(global), global, {}, {0, -120}, Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        // A new event counts as accepted, which would end the walk at a receiver that leaves it
        // untouched.
        turn.ignore();
        QApplication::sendEvent(receiver, &turn);
        if (turn.isAccepted() || receiver->isWindow())
            return;
    }
}

void click(QWidget &widget, Qt::MouseButton button, std::optional<QPoint> at)
{
    const QPoint target = aim(widget, at);
    QWindow *window = windowOf(widget);
    QTest::mouseMove(window, target);
    QTest::mouseClick(window, button, {}, target);
}

void doubleClick(QWidget &widget, std::optional<QPoint> at)
{
    const QPoint target = aim(widget, at);
    QWindow *window = windowOf(widget);
    QTest::mouseMove(window, target);
    QTest::mouseDClick(window, Qt::LeftButton, {}, target);
}

void drag(QWidget &widget, QPoint travel, std::optional<QPoint> at, int steps)
{
    const QPoint start = aim(widget, at);
    QWindow *window = windowOf(widget);
    QTest::mouseMove(window, start);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Multiplying before dividing makes the last move end exactly at `travel`: 10 pixels in 3
    // steps give 3, 7 and 10.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(window, start + travel * step / steps);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + travel);
}

void press(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    sendKey(widget, key, {}, modifiers);
}

void type(QWidget &box, const QString &text)
{
    if (!box.isActiveWindow())
        showAndActivate(*box.window());
    // The click gives the box the focus and Ctrl+A selects its content, so the first letter
    // replaces it. An empty text has no letter to do so, hence the Backspace.
    click(box);
    press(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(box, Qt::Key_Backspace);
    for (const QChar letter : text)
        sendKey(box, letter == '\n' ? Qt::Key_Return : Qt::Key_unknown, letter, {});
}

void choose(QWidget &comboBox, const QString &entry)
{
    auto &list = dynamic_cast<QComboBox &>(comboBox);
    const int row = list.findText(entry);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(list.isVisible() && list.isEnabled() && row >= 0) << "cannot choose " << entry.toStdString();
    list.showPopup();
    // Picking the row in the popup and confirming it with Return makes the list report a user's
    // choice, which setting its index directly would not do.
    list.view()->setCurrentIndex(list.model()->index(row, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
}

void chooseOption(QWidget &group, int value)
{
    click(find(group, QString("Option%1").arg(value)));
}

void clickRow(QWidget &grid, int row)
{
    auto &view = dynamic_cast<QAbstractItemView &>(grid);
    // The row is measured before `click` handles pending events itself, so layouts must be settled
    // here already. The point is in viewport coordinates, hence the click on the viewport.
    QApplication::processEvents();
    click(*view.viewport(), Qt::LeftButton, rowPoint(view, row));
}

void doubleClickRow(QWidget &grid, int row)
{
    auto &view = dynamic_cast<QAbstractItemView &>(grid);
    QApplication::processEvents();
    doubleClick(*view.viewport(), rowPoint(view, row));
}

} // namespace kiv::test
