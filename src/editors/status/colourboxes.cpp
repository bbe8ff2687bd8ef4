/*
 * Provides two input boxes, for a colour and for an opacity, each tied to a setting by its
 * Binding. present() shows a value and store() passes on the user's change.
 */
#include "editors/status/colourboxes.h"

#include "controls/dialogs.h"

namespace kiv::status {

ColourBox::ColourBox(Binding binding)
{
    setFrameStyle(Box | Plain);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setMinimumWidth(48);
    bind(std::move(binding));
    // The palette doubles as the box's memory: its Window colour is what the dialog starts from.
    // Without a chosen colour nothing changes.
    onClick(this, [this] {
        if (const auto colour = pickColour(this, palette().color(QPalette::Window))) {
            present(*colour);
            store(this, *colour);
        }
    });
}

void ColourBox::present(const QVariant &value)
{
    QPalette colours;
    colours.setColor(QPalette::Window, value.value<QColor>());
    setPalette(colours);
}

OpacityBox::OpacityBox(Binding binding)
{
    setRange(0, 100);
    setAlignment(Qt::AlignRight);
    bind(std::move(binding));
    connect(this, &QSpinBox::valueChanged, this, [this](int percent) { store(this, percent); });
}

void OpacityBox::present(const QVariant &value)
{
    // Stops setValue() from triggering store(). A value of 150 is thus shown as 100 without being
    // written back.
    const QSignalBlocker blocker(this);
    setValue(value.toInt());
}

} // namespace kiv::status
