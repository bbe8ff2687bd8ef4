/*
 * Builds the editor's controls and ties their events to actions. Buttons and lists use Qt's
 * signals, while any other widget gets a Trigger, an event filter that tests the widget's events.
 * Both ways run the action through attempt(), with the control concerned as its first argument.
 */
#include "controls/widgets.h"

#include "controls/dialogs.h"
#include "controls/theme.h"

#include <QPainter>
#include <QPushButton>

namespace kiv {
namespace {

/// Runs an action on those events of its parent widget that pass a test.
class Trigger : public QObject
{
public:
    using Test = std::function<bool(const QEvent &)>;

    Trigger(QWidget *widget, Test test, Action action)
        : QObject(widget), m_test(std::move(test)), m_action(std::move(action))
    {
        // The widget is also the QObject parent, so it deletes the trigger along with itself. That
        // is why the functions below can drop the result of `new`.
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_test(*event))
            attempt(static_cast<QWidget *>(watched), m_action);
        // The event goes on to the widget, which still handles it as usual after the action has
        // run.
        return false;
    }

private:
    Test m_test;
    Action m_action;
};

Trigger::Test isMouse(QEvent::Type type, Qt::MouseButton button)
{
    return [type, button](const QEvent &event) {
        // The type must be compared first: the cast is valid only for mouse events, and this
        // filter sees events of every kind.
        return event.type() == type && static_cast<const QMouseEvent &>(event).button() == button;
    };
}

} // namespace

QPushButton *button(const QString &name, const QString &caption, Action action)
{
    auto *button = named(name, new QPushButton(caption));
    QObject::connect(button, &QPushButton::clicked, button,
                     [button, action = std::move(action)] { attempt(button, action); });
    return button;
}

void onClick(QWidget *widget, Action action, Qt::MouseButton button)
{
    new Trigger(widget, isMouse(QEvent::MouseButtonRelease, button), std::move(action));
}

void onDoubleClick(QWidget *widget, Action action)
{
    new Trigger(widget, isMouse(QEvent::MouseButtonDblClick, Qt::LeftButton), std::move(action));
}

void onHover(QWidget *widget, Action action)
{
    // Without tracking, Qt reports moves only while a mouse button is held. With it, the action
    // runs on entry and again on every move, so it should be cheap and repeatable.
    widget->setMouseTracking(true);
    const auto hovers = [](const QEvent &event) {
        return event.type() == QEvent::Enter || event.type() == QEvent::MouseMove;
    };
    new Trigger(widget, hovers, std::move(action));
}

void onLeave(QWidget *widget, Action action)
{
    const auto leaves = [](const QEvent &event) { return event.type() == QEvent::Leave; };
    new Trigger(widget, leaves, std::move(action));
}

void NameLabel::showName(const QString &before, const QString &name, const QString &after)
{
    m_before = before;
    m_name = name;
    m_after = after;
    fit();
}

void NameLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void NameLabel::fit()
{
    const QFontMetrics letters(font());
    // The fixed texts take their width first: in a label 200 pixels wide, with 60 for both of
    // them, the name gets 140. The room turns negative when they alone are too wide, hence the
    // lower bound of 0 below.
    const int room = contentsRect().width() - letters.horizontalAdvance(m_before + m_after);
    const QString shown = letters.elidedText(m_name, Qt::ElideMiddle, std::max(room, 0));
    setText(m_before + shown + m_after);
    // An empty tool tip removes one left from a longer name or a narrower label.
    setToolTip(shown == m_name ? QString() : m_before + m_name + m_after);
}

void Card::paintEvent(QPaintEvent *)
{
    constexpr qreal radius = 6;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(theme::line);
    painter.setBrush(theme::card);
    // The half-pixel inset puts the one-pixel outline on pixel centres. At a width of 100 it runs
    // from 0.5 to 99.5, so it stays sharp and is not cut off at the edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

ComboBox *dropDown(const QString &name, const QStringList &entries, std::function<void(int)> chosen)
{
    auto *list = named(name, new ComboBox);
    list->addItems(entries);
    if (chosen)
        onChoose(list, std::move(chosen));
    return list;
}

void onChoose(QComboBox *list, std::function<void(int)> chosen)
{
    // `activated` comes only from the user's choice, so filling the list or setting its index in
    // code does not call `chosen`.
    QObject::connect(list, &QComboBox::activated, list, [list, chosen = std::move(chosen)](int index) {
        attempt(list, [&] { chosen(index); });
    });
}

} // namespace kiv
