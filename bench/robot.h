#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

namespace kiv::bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Shows every event of the program to `see`, for as long as it lives.
class Spy : public QObject
{
public:
    using See = std::function<void(QWidget &, QEvent::Type)>;

    explicit Spy(See see);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    See m_see;
};

/// Works the program from inside, as a user would. Whatever does not go as expected ends the process.
class Robot
{
public:
    Robot();

    /// Returns once the display server has the first picture of a window that is not the present one.
    void awaitNextWindow();
    /// Lets the program finish whatever it still has to do.
    static void settle();

    QWidget &window() const { return *m_window; }

    template <typename Widget = QWidget>
    Widget &find(const QString &name) const
    {
        auto *widget = m_window->findChild<Widget *>(name);
        if (!widget)
            qFatal("%s holds no %s", qUtf8Printable(m_window->objectName()), qUtf8Printable(name));
        return *widget;
    }

    /// Presses a button that leads to another window, and waits for that.
    void follow(const QString &button);
    void doubleClick(const QWidget &widget, QPoint at) const;
    /// Drags `piece` to and fro, and returns how long each step took until it was painted and flushed.
    std::vector<Milliseconds> drag(const QWidget &piece, int steps);

private:
    void point(QEvent::Type type, QPoint inWindow) const;
    QPoint gripOf(const QWidget &piece) const;

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_painted;
    Spy m_paints;
};

} // namespace kiv::bench
