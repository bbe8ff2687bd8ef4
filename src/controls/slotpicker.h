#pragma once

#include "controls/pictureswap.h"
#include "core/imagefamily.h"

class QComboBox;

namespace kiv {

/// Shows, replaces and deletes the pictures of a numbered family, one slot at a time.
class SlotPicker : public QWidget
{
public:
    using SlotPath = std::function<QString(int slot)>;
    using SlotAction = std::function<void(int slot)>;

    SlotPicker(const ProgramFolder &folder, const ImageFamily &family);
    SlotPicker(const ProgramFolder &folder, SlotPath slotPath, Swap swap);

    int slot() const;
    /// Turns to `slot` without running `chosen`.
    void setSlot(int slot);
    /// Shows the file of the chosen slot as it is now.
    void refresh();

    // What else happens once the user has chosen, filled or emptied a slot. Each may throw a Failure.
    SlotAction chosen;
    SlotAction stored;
    SlotAction deleted;

private:
    void store();
    void remove();
    void finish(const SlotAction &action);

    SlotPath m_slotPath;
    Swap m_swap;
    Picture *m_preview;
    QComboBox *m_number;
};

} // namespace kiv
