#pragma once

#include "editors/frame/screeneditor.h"

namespace kiv {

/// The editor of the equipment screen: the help, command, slot, item list and actor windows.
class kivequip : public ScreenEditor
{
    Q_OBJECT

public:
    explicit kivequip(WorkingSet &workingSet);

private:
    void addArrowsBox();
    void addHelpPage();
    void addCommandPage();
    void addActorPage();
    void addListPage();
    void addSlotPage();

    // The fields of these boxes are named `prefix` and the setting.
    SettingsBox &addSlideBox(PropertyPage &page, const QString &prefix,
                             const QString &duration = "移动时长(帧数):", int columns = 1) const;
    SettingsBox &addFontBox(PropertyPage &page, const QString &prefix) const;

    /// Two options that store "true" and "false" in the field `subject` + "use".
    OptionGroup &addUseOptions(SettingsBox &box, const QString &name, const QStringList &captions,
                               const QString &subject) const;
    /// The same for an element, which is shown while the first option is chosen.
    OptionGroup &addShowOptions(SettingsBox &box, const QString &name, const QStringList &captions,
                                Element &element) const;
    OptionGroup &addLayoutOptions(SettingsBox &box, Element &layoutPicture) const;

    /// The layout picture that lies inside `window`.
    Element &layoutIn(const QString &window) const { return element(window).child(window + "布局"); }
};

} // namespace kiv
