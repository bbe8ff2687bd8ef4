/*
 * Drives a program's windows with synthetic clicks and mouse moves, and learns from paint events
 * when the program has caught up. A Spy filters the events of the whole application, and the
 * Robot's own one keeps the window last painted in m_painted. awaitNextWindow() waits until that
 * differs from m_window and then makes it the present window, in which the other methods search
 * and act. It therefore has to be called before them.
 */
#include "robot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

namespace kiv::bench {

Spy::Spy(See see) : m_see(std::move(see))
{
    qApp->installEventFilter(this);
}

// The filter runs before delivery, so a paint is noted just before it happens. Returning false
// lets the event go on to its widget.
bool Spy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->isWidgetType())
        m_see(*static_cast<QWidget *>(watched), event->type());
    return false;
}

Robot::Robot()
    : m_paints([this](QWidget &widget, QEvent::Type type) {
          if (type == QEvent::Paint)
              m_painted = widget.window();
      })
{
}

void Robot::awaitNextWindow()
{
    while (!m_painted || m_painted == m_window)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_window = m_painted;
    QCursor::pos(); // the server answers only after it has drawn
}

void Robot::settle()
{
    QEventLoop waiting;
    QTimer::singleShot(100, &waiting, &QEventLoop::quit);
    waiting.exec();
}

void Robot::follow(const QString &button)
{
    find<QAbstractButton>(button).click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // as the program's own loop would
    awaitNextWindow();
}

void Robot::doubleClick(const QWidget &widget, QPoint at) const
{
    for (const auto type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick})
        point(type, widget.mapTo(m_window, at));
}

std::vector<Milliseconds> Robot::drag(const QWidget &piece, int steps)
{
    // Steps 0 to 49 move by (2, 1) and steps 50 to 99 by (-2, -1), so the piece is back after 100
    // steps and strays at most 100 pixels across and 50 down.
    constexpr int stepsEachWay = 50;
    QPoint pointer = gripOf(piece);
    point(QEvent::MouseButtonPress, pointer);

    std::vector<Milliseconds> times;
    for (int step = 0; step < steps; ++step) {
        const QPoint travel = QPoint(2, 1) * (step / stepsEachWay % 2 == 0 ? 1 : -1);
        const QPoint expected = piece.pos() + travel;
        // Cleared so that only a paint from this step can pass the check below.
        m_painted.clear();

        const auto start = Clock::now();
        point(QEvent::MouseMove, pointer += travel);
        QApplication::processEvents();
        times.emplace_back(Clock::now() - start);

        if (piece.pos() != expected || !m_painted)
            qFatal("%s did not follow the pointer", qUtf8Printable(piece.objectName()));
    }
    point(QEvent::MouseButtonRelease, pointer);
    return times;
}

/// The event goes to the window, so that finding the widget under the pointer is part of the work.
void Robot::point(QEvent::Type type, QPoint inWindow) const
{
    // Qt wants the button that changed, then those still held: a move names none but holds the
    // left one, and a release names the left one but holds none.
    QMouseEvent event(type, inWindow, m_window->mapToGlobal(inWindow),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(m_window->windowHandle(), &event);
}

QPoint Robot::gripOf(const QWidget &piece) const
{
    // A piece needs more than 24 pixels each way to have a candidate at all. childAt() returns the
    // topmost child, so spots covered by something else are passed over.
    constexpr int rim = 12;
    for (int y = rim; y < piece.height() - rim; ++y) {
        for (int x = rim; x < piece.width() - rim; ++x) {
            if (const QPoint spot = piece.mapTo(m_window, QPoint(x, y)); m_window->childAt(spot) == &piece)
                return spot;
        }
    }
    qFatal("%s has no spot to grab", qUtf8Printable(piece.objectName()));
}

} // namespace kiv::bench
