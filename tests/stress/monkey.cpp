/*
 * Turns random numbers into user input. gesture() takes a point from spot(), which aims at the
 * widget that target() draws, then clicks, drags, turns the wheel or presses keys, and closes a
 * popup that is left. Alongside, an event filter on the application counts the input and, when a
 * dialog is shown, queues a random reply in the DialogScript, which works the dialog later. All
 * draws come from m_random, so adding, dropping or reordering one changes the rest of the run for
 * a given seed.
 */
#include "stress/monkey.h"

#include "controls/element.h"
#include "stress/stresstest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace kiv::test {
namespace {

bool isControl(const QWidget &widget)
{
    const auto kinds = {"QAbstractButton",   "QLineEdit",      "QComboBox", "QAbstractSpinBox",
                        "QAbstractItemView", "QPlainTextEdit", "QTabBar"};
    return std::ranges::any_of(kinds, [&](const char *kind) { return widget.inherits(kind); }) ||
           dynamic_cast<const Picture *>(&widget);
}

} // namespace

Monkey::Monkey(quint32 seed, DialogScript &dialogs, QStringList files, QString folder)
    : m_random(seed), m_dialogs(dialogs), m_files(std::move(files)), m_folder(std::move(folder))
{
    qApp->installEventFilter(this);
}

void Monkey::gesture(QWidget &window)
{
    if (!window.isActiveWindow())
        showAndActivate(window);
    QWindow *handle = window.windowHandle();
    const QPoint at = spot(window);
    // Drawn on each gesture, used or not. Listing the right button twice makes it come up two
    // times in three.
    const auto otherButton = oneOf<Qt::MouseButton>({Qt::RightButton, Qt::RightButton, Qt::MiddleButton});
    QTest::mouseMove(handle, at);

    // Out of 20: 0 to 5 drag (0 with the other button), 6 to 10 click left and 6 to 8 of these
    // also type, 11 and 12 click the other button, 13 and 14 double-click, 15 turns the wheel, 16
    // to 19 press keys.
    const int choice = below(20);
    if (choice < 6) {
        drag(handle, at, choice > 0 ? Qt::LeftButton : otherButton);
    } else if (choice < 13) {
        QTest::mouseClick(handle, choice < 11 ? Qt::LeftButton : otherButton, {}, at);
        if (choice < 9)
            type(handle);
    } else if (choice < 15) {
        QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
    } else if (choice < 16) {
        // One notch of a wheel is 120, so this turns up to three notches either way, or none.
        QWheelEvent turn(at, window.mapToGlobal(at), {}, {0, 120 * around(3)}, {}, {}, Qt::NoScrollPhase,
                         false);
        QApplication::sendEvent(handle, &turn);
    } else {
        pressKeys(handle);
    }

    // Qt hands the keys to an open popup although they are sent to the window, so this walks up to
    // five rows and chooses one.
    if (QApplication::activePopupWidget()) {
        for (int rows = below(6); rows > 0; --rows)
            QTest::keyClick(handle, oneOf<Qt::Key>({Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}));
        QTest::keyClick(handle, Qt::Key_Return);
    }
    // Asked again, because Return may have closed the first popup or opened another. One left open
    // would catch the next gesture.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QApplication::processEvents();
}

/// Blind clicks would mostly hit the backdrop, so the monkey aims at an element or a control.
QWidget &Monkey::target(QWidget &window)
{
    const bool wantsElement = below(2);
    QList<QWidget *> targets;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->size().isEmpty())
            continue;
        // An Element is judged by the first branch alone, so it is not offered as a control even
        // where isControl() would accept it.
        if (qobject_cast<Element *>(widget) ? wantsElement : !wantsElement && isControl(*widget))
            targets.append(widget);
    }
    return targets.isEmpty() ? window : *oneOf(targets);
}

QPoint Monkey::spot(QWidget &window)
{
    QWidget &widget = target(window);
    QPoint at{below(widget.width()), below(widget.height())};
    // A check box reacts on its mark and label, not on the empty space beside them, hence a point
    // near the left edge. Other widgets get their first or last column one time in five: x is 0 or
    // 199 at a width of 200.
    if (widget.inherits("QCheckBox") || widget.inherits("QRadioButton"))
        at = {8, widget.height() / 2};
    else if (below(5) == 0)
        at.setX(oneOf<int>({0, widget.width() - 1}));

    // Scrolling moves the widget, so it has to come before the point is mapped to the window.
    for (QWidget *outer = &widget; outer; outer = outer->parentWidget()) {
        if (auto *page = dynamic_cast<PropertyPage *>(outer))
            page->ensureWidgetVisible(&widget);
    }
    at = widget.mapTo(&window, at);
    return window.rect().contains(at) ? at : QPoint{below(window.width()), below(window.height())};
}

void Monkey::drag(QWindow *window, QPoint from, Qt::MouseButton button)
{
    // The greatest step along each axis. With 30, four steps end at most 120 pixels away; with 400
    // the pointer can leave the window.
    const int reach = oneOf<int>({2, 10, 10, 30, 30, 30, 400});
    QTest::mousePress(window, button, {}, from);
    for (int steps = 1 + below(4); steps > 0; --steps) {
        from += QPoint{around(reach), around(reach)};
        QTest::mouseMove(window, from);
        if (below(20) == 0)
            pressKeys(window);
    }
    // Releases the button that was pressed, or the next gesture would begin in the middle of a
    // drag.
    QTest::mouseRelease(window, button, {}, from);
}

void Monkey::pressKeys(QWindow *window)
{
    if (below(3) == 0)
        return QTest::keyClick(window, below(4) ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);

    const auto modifier =
        oneOf<Qt::KeyboardModifier>({Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ShiftModifier,
                                     Qt::ControlModifier, Qt::AltModifier});
    const QList<Qt::Key> arrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    const QList<Qt::Key> others = {Qt::Key_Escape, Qt::Key_Tab,       Qt::Key_Return,   Qt::Key_Space,
                                   Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_PageDown, Qt::Key_End};
    // One to three keys share the modifier, and four in five are arrows.
    for (int keys = 1 + below(3); keys > 0; --keys)
        QTest::keyClick(window, oneOf(below(5) ? arrows : others), modifier);
}

void Monkey::type(QWindow *window)
{
    const QString text = below(2) ? QString::number(around(300)) : oneOf(hostileTexts()).left(12);
    // A whole text at a time is what an input method gives.
    for (const QString &piece : below(2) ? QStringList(text) : text.split("", Qt::SkipEmptyParts))
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, piece, {});
}

void Monkey::answer(QDialog &dialog)
{
    // With nothing queued, DialogScript closes or cancels the dialog.
    if (below(4) == 0)
        return;
    // A box with one button takes no answer from the queue, so an answer given for it would go to
    // a later question.
    if (const auto *box = qobject_cast<QMessageBox *>(&dialog); box && box->buttons().size() > 1)
        m_dialogs.answer(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    else if (const auto *picker = qobject_cast<QFileDialog *>(&dialog))
        m_dialogs.pick(picker->fileMode() == QFileDialog::Directory ? m_folder : oneOf(m_files));
    else if (qobject_cast<QColorDialog *>(&dialog))
        m_dialogs.pickColour(QColor::fromRgb(m_random.generate()));
}

bool Monkey::eventFilter(QObject *watched, QEvent *event)
{
    // Input reaches the QWindow first and then its widgets, so counting at windows avoids counting
    // it twice. A key click counts once, a mouse click as press and release.
    if (watched->isWindowType() && event->isInputEvent() && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
        ++m_events;
    if (event->type() != QEvent::Show)
        return false;
    if (auto *dialog = qobject_cast<QDialog *>(watched))
        answer(*dialog);
    else if (auto *menu = qobject_cast<QMenu *>(watched))
        QTimer::singleShot(0, menu, &QMenu::close); // some of Qt's own wait for it
    return false;
}

} // namespace kiv::test
