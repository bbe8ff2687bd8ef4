#pragma once

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QWheelEvent>

#include <functional>

class QPushButton;

namespace kiv {

/// What a control does. It may throw a Failure, which the user is then told.
using Action = std::function<void()>;

/// Gives `widget` its object name, by which tests and accessibility tools find it.
template <typename Widget>
Widget *named(const QString &name, Widget *widget)
{
    widget->setObjectName(name);
    return widget;
}

QPushButton *button(const QString &name, const QString &caption, Action action);

// These let any widget answer the pointer.
void onClick(QWidget *widget, Action action, Qt::MouseButton button = Qt::LeftButton);
void onDoubleClick(QWidget *widget, Action action);
void onHover(QWidget *widget, Action action);
void onLeave(QWidget *widget, Action action);

/// A rounded panel that groups controls.
class Card : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// A label for a name of any length, between texts that always show. Where the name is too long for the
/// label, its middle gives way to an ellipsis, and the whole text becomes the tool tip.
class NameLabel : public QLabel
{
public:
    using QLabel::QLabel;

    void showName(const QString &before, const QString &name, const QString &after);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QString m_before;
    QString m_name;
    QString m_after;
};

/// A box that leaves the wheel to the page behind it unless it has the focus.
template <typename Box>
class WheelNeedsFocus : public Box
{
public:
    explicit WheelNeedsFocus(QWidget *parent = nullptr) : Box(parent)
    {
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (this->hasFocus())
            Box::wheelEvent(event);
        else
            event->ignore();
    }
};

using ComboBox = WheelNeedsFocus<QComboBox>;
using SpinBox = WheelNeedsFocus<QSpinBox>;

/// A drop-down list. `chosen` is given the index of every entry that the user picks, the shown one included.
ComboBox *dropDown(const QString &name, const QStringList &entries, std::function<void(int)> chosen = {});
/// The same for a list that is made already.
void onChoose(QComboBox *list, std::function<void(int)> chosen);

} // namespace kiv
