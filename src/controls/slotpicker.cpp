/*
 * Lets the user page through numbered picture slots and fill or empty the one shown. The drop-down
 * holds the current slot, and m_slotPath turns its number into a file path whenever one is needed.
 * Choosing, storing and deleting all end in finish(), which updates the preview and then runs the
 * matching action.
 */
#include "controls/slotpicker.h"

#include "controls/dialogs.h"
#include "controls/theme.h"
#include "controls/widgets.h"
#include "platform/files.h"

#include <QGridLayout>
#include <QPushButton>

namespace kiv {
namespace {

QStringList slotNumbers()
{
    QStringList numbers;
    for (int slot = 1; slot <= ImageFamily::slotCount; ++slot)
        numbers.append(QString::number(slot));
    return numbers;
}

} // namespace

// The family is captured by value, so the picker does not depend on the caller's object.
SlotPicker::SlotPicker(const ProgramFolder &folder, const ImageFamily &family)
    : SlotPicker(
          folder, [family](int slot) { return family.path(slot); }, Swap::Discard)
{
}

SlotPicker::SlotPicker(const ProgramFolder &folder, SlotPath slotPath, Swap swap)
    : m_slotPath(std::move(slotPath)),
      m_swap(swap),
      m_preview(named("Image1", new Picture(folder, Picture::Fit::Preview))),
      m_number(dropDown("Combo1", slotNumbers(), [this](int) { finish(chosen); }))
{
    m_preview->setMinimumSize(120, 104);
    m_preview->setCursor(Qt::PointingHandCursor);
    onDoubleClick(m_preview, [this] { store(); });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setVerticalSpacing(4);
    layout->addWidget(m_preview, 0, 0, 4, 1);
    layout->addWidget(named("Label1", new QLabel("编号")), 0, 1);
    layout->addWidget(m_number, 1, 1);
    layout->addWidget(button("Command1", "删除", [this] { remove(); }), 3, 1);
    layout->addWidget(named("Label2", theme::note("（双击选择图片保存或替换）")), 4, 0, 1, 2);
    // Row 2 is empty and takes the spare height, which pushes the delete button down to the
    // preview's lower edge.
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);
    refresh();
}

int SlotPicker::slot() const
{
    // Slots count from 1 and entries from 0, so entry 2 is slot 3.
    return m_number->currentIndex() + 1;
}

void SlotPicker::setSlot(int slot)
{
    m_number->setCurrentIndex(slot - 1);
    refresh();
}

void SlotPicker::refresh()
{
    m_preview->showFileOrPlaceholder(m_slotPath(slot()));
}

void SlotPicker::store()
{
    if (const auto file = pickPng(this)) {
        // If this throws, finish() is skipped and `stored` does not run.
        replacePicture(m_preview->folder(), m_slotPath(slot()), *file, m_swap);
        finish(stored);
    }
}

void SlotPicker::remove()
{
    myFll::DeleteFiles(m_preview->folder(), m_slotPath(slot()));
    finish(deleted);
}

void SlotPicker::finish(const SlotAction &action)
{
    // The preview is updated first, so it is right even if the action throws. An action that was
    // not set is skipped.
    refresh();
    if (action)
        action(slot());
}

} // namespace kiv
