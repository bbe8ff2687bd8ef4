/*
 * Ties input widgets to stored values and stores what the user changes at once. A signal for user
 * input leads to store(), which writes through the Binding and then runs the actions from
 * onEdit(). In the other direction refresh() reads the Binding and hands the value to present().
 * The widgets listen to signals that setText() and setChecked() do not send, as showing a value
 * would otherwise write it again.
 */
#include "controls/boxes.h"

#include "controls/dialogs.h"
#include "core/values.h"
#include "platform/failure.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace kiv {

Binding bound(const Record &record, const QString &field)
{
    return {[record, field] { return record.value(field); },
            [record, field](const QVariant &value) { record.set(field, value); }};
}

void BoundBox::bind(Binding binding)
{
    m_binding = std::move(binding);
    refresh();
}

void BoundBox::refresh()
{
    if (m_binding.read)
        present(m_binding.read());
}

// A later bind() or refresh() does not run `show`.
void BoundBox::mirror(const Action &show)
{
    show();
    onEdit(show);
}

void BoundBox::store(QWidget *box, const QVariant &value)
{
    if (!write(box, value))
        return;
    // Kept apart from the write: an action that fails shows its message and stops those after it,
    // but the stored value stays.
    attempt(box, [this] {
        for (const Action &action : std::as_const(m_edited))
            action();
    });
}

bool BoundBox::write(QWidget *box, const QVariant &value)
{
    return attempt(box, [&] {
        try {
            if (m_binding.write)
                m_binding.write(value);
        } catch (const Failure &) {
            // The old value is back on display before attempt() opens its message, so box and
            // storage agree while the user reads it.
            refresh();
            throw;
        }
    });
}

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    // typed() is virtual, so a NumberBox gets to check its range before anything is stored.
    connect(this, &QLineEdit::textEdited, this, [this] { typed(); });
}

void TextBox::present(const QVariant &value)
{
    // setText() moves the cursor to the end, which would disturb someone typing in the middle of
    // the text.
    if (text() != value.toString())
        setText(value.toString());
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    m_enteredByClick = event->reason() == Qt::MouseFocusReason;
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    // The press that brought the focus would drop the selection again.
    if (!std::exchange(m_enteredByClick, false))
        QLineEdit::mousePressEvent(event);
}

NumberBox::NumberBox(int decimals, QWidget *parent) : TextBox(parent), m_decimals(decimals)
{
    // Even a whole number takes the point: were that key ignored, "2.5" would silently become 25.
    static const QRegularExpression number(R"(-?[0-9]{0,9}(\.[0-9]{0,8})?)");
    setValidator(new QRegularExpressionValidator(number, this));
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setAlignment(Qt::AlignRight);
    setText("0");
}

double NumberBox::value() const
{
    return js::decimal(text().toDouble(), m_decimals).toDouble();
}

void NumberBox::setRange(double lowest, double highest, const QString &message)
{
    m_lowest = lowest;
    m_highest = highest;
    m_outOfRange = message;
}

// While the user types "0." the value is 0 and equals the stored one, so the text stays; without
// the focus it becomes "0".
void NumberBox::present(const QVariant &value)
{
    // An entry on its way to a number, such as "-" or "0.", is left as it is.
    if (!hasFocus() || this->value() != value.toDouble())
        setText(js::shortest(value.toDouble()));
}

void NumberBox::typed()
{
    if (value() >= m_lowest && value() <= m_highest)
        return store(this, value());

    // The 0 goes through write() rather than store(), so no edit action runs. It is selected after
    // the message, and the next key replaces it.
    setText("0");
    write(this, 0);
    tell(this, m_outOfRange);
    selectAll();
}

void NumberBox::focusOutEvent(QFocusEvent *event)
{
    TextBox::focusOutEvent(event);
    // Tidies an unfinished entry, such as "1." into "1". setText() clears the modified flag, so a
    // text that the user did not touch is not rewritten.
    if (isModified() && event->reason() != Qt::PopupFocusReason)
        setText(js::shortest(value()));
}

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::clicked, this, [this](bool ticked) { store(this, int(ticked)); });
}

OptionGroup::OptionGroup(const QStringList &captions, Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_options(new QButtonGroup(this))
{
    auto *layout = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins({});
    for (int value = 1; value <= captions.size(); ++value) {
        auto *option = named(QString("Option%1").arg(value), new QRadioButton(captions[value - 1]));
        m_options->addButton(option, value);
        layout->addWidget(option);
    }
    connect(m_options, &QButtonGroup::idClicked, this, [this](int value) { store(this, value); });
}

int OptionGroup::value() const
{
    // checkedId() is -1 while none is chosen, which becomes 0 here.
    return std::max(m_options->checkedId(), 0);
}

void OptionGroup::setValue(int value)
{
    // An exclusive group cannot be left with none chosen.
    m_options->setExclusive(false);
    // With three options, 2 chooses the second and 5 clears them all.
    for (QAbstractButton *option : m_options->buttons())
        option->setChecked(m_options->id(option) == value);
    m_options->setExclusive(true);
}

} // namespace kiv
