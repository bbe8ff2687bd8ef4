#pragma once

#include "editors/frame/screeneditor.h"

namespace kiv {

/// What the battle editor and the window template share: the skill screen's pack and page titles, and record
/// modes that come in pairs, of which the one that ends in "-S" stores.
///
/// Neither form restores a stored place, and both store only into the fields that their table has.
class SuffixEditor : public ScreenEditor
{
    Q_OBJECT

protected:
    /// `screen.modes` holds the storing modes that only this form has, without their suffix.
    SuffixEditor(WorkingSet &workingSet, Screen screen, const QString &titleOfPage6);
};

namespace battle {

/// The modes of an element that a mere hover stores, while the layout is unlocked.
Modes storing(const QString &mode);

/// A window that is resized by its rim and stored only when it changes.
ElementDef window(const QString &name, const QRect &geometry, const QString &mode, int page);

} // namespace battle
} // namespace kiv
