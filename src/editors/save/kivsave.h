#pragma once

#include "editors/frame/screeneditor.h"

namespace kiv {

/// The editor of the screen on which the player picks a saved game.
class kivsave : public ScreenEditor
{
    Q_OBJECT

public:
    explicit kivsave(WorkingSet &workingSet);

    /// Gives the design table the place and size fields that it lacks for the parts of the save list.
    void 生成字段() const;

private:
    void addSaveListPage();
    void addSnapshotPage();
    void addActorWindowPage();
    void addParameterPage();
    void addBustPage();
    /// The boxes for where the element `name` slides in from, and how long it takes.
    void addSlideIn(SettingsBox &box, const QString &name) const;
};

} // namespace kiv
