#pragma once

#include "editors/battle/suffixeditor.h"

namespace kiv {

class SlotPicker;
struct ImageFamily;

/// The editor of the battle screen. It stores places in `kiv_battle`, but writes no plug-in yet.
class kivbattle : public SuffixEditor
{
    Q_OBJECT

public:
    explicit kivbattle(WorkingSet &workingSet);

private:
    void setUpCanvas();
    void addFieldsButton();
    SettingsBox &addSwitches();
    void addPortraitPickers(SettingsBox &designPanel);

    /// Adds the options that show (1) and hide (2) `elements`, and applies `value`.
    OptionGroup &addSwitch(SettingsBox &box, const QString &name, const QString &caption,
                           const QStringList &elements, int value);
};

} // namespace kiv
