#pragma once

#include "editors/frame/screeneditor.h"

namespace kiv {

/// The editor of the skill screen.
class kivskill : public ScreenEditor
{
    Q_OBJECT

public:
    explicit kivskill(WorkingSet &workingSet);

private:
    void addSkillWindowPage();
    void addTypeWindowPage();
    void addStatusBoxPage();
    void addActorWindowPage();
    void addSelectionPage();
    void addUnhintedIcon(PropertyPage &page, SettingsBox &box, const QString &name);
    void addTypeWindowOption(SettingsBox &box, const QStringList &captions);
    void addLayoutOption(SettingsBox &box, const QString &name, const QStringList &captions,
                         const QString &window);

    void loadLayout();
    /// 1 shows the type window and 2 the selection boxes, each in place of the other.
    void showPanel(int option);

    /// Two pages offer this choice.
    QList<OptionGroup *> m_typeWindowOptions;
};

} // namespace kiv
