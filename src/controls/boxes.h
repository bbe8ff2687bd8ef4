#pragma once

#include "controls/widgets.h"
#include "platform/table.h"

#include <QCheckBox>
#include <QLineEdit>

class QButtonGroup;

namespace kiv {

/// Where a box finds its value and where it puts it.
struct Binding {
    std::function<QVariant()> read;
    std::function<void(const QVariant &)> write;
};

Binding bound(const Record &record, const QString &field);

/// What all boxes share: each keystroke or click is stored at once, and a value that could not be stored is
/// taken back. A box that is bound to nothing just keeps what it is given.
class BoundBox
{
public:
    virtual ~BoundBox() = default;

    /// From now on the box shows and edits this.
    void bind(Binding binding);
    /// Shows the stored value again.
    void refresh();
    /// Adds an action for every change that the user makes; it runs once the value is stored.
    void onEdit(Action action) { m_edited.append(std::move(action)); }
    /// Lets something else show what the box holds: runs `show` now and after every such change.
    void mirror(const Action &show);

protected:
    virtual void present(const QVariant &value) = 0;
    /// Stores a change that the user made, and runs the actions for it.
    void store(QWidget *box, const QVariant &value);
    /// Stores a value that does not count as an edit. Returns whether that succeeded.
    bool write(QWidget *box, const QVariant &value);

private:
    Binding m_binding;
    QList<Action> m_edited;
};

/// A line of text, which is selected whole when the box is entered.
class TextBox : public QLineEdit, public BoundBox
{
public:
    explicit TextBox(QWidget *parent = nullptr);

protected:
    void present(const QVariant &value) override;
    virtual void typed() { store(this, text()); }
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_enteredByClick = false;
};

/// A number, rounded to `decimals`. While the box is empty or holds just a sign, its value is 0.
class NumberBox : public TextBox
{
public:
    explicit NumberBox(int decimals = 0, QWidget *parent = nullptr);

    double value() const;
    /// A keystroke that leaves the range shows `message` and sets the value to 0. It is no edit.
    void setRange(double lowest, double highest, const QString &message);

protected:
    void present(const QVariant &value) override;
    void typed() override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_decimals;
    double m_lowest = std::numeric_limits<double>::lowest();
    double m_highest = std::numeric_limits<double>::max();
    QString m_outOfRange;
};

/// 1 when ticked, else 0.
class CheckBox : public QCheckBox, public BoundBox
{
public:
    explicit CheckBox(const QString &caption, QWidget *parent = nullptr);

protected:
    void present(const QVariant &value) override { setChecked(value.toDouble() == 1); }
};

/// Options numbered from 1; any other value chooses none. A click on the chosen option counts as an edit too.
class OptionGroup : public QWidget, public BoundBox
{
public:
    explicit OptionGroup(const QStringList &captions, Qt::Orientation orientation = Qt::Horizontal,
                         QWidget *parent = nullptr);

    int value() const;
    /// Chooses an option without storing it.
    void setValue(int value);

protected:
    void present(const QVariant &value) override { setValue(value.toInt()); }

private:
    QButtonGroup *m_options;
};

} // namespace kiv
