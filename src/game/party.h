#pragma once

#include "stage.h"

// The sample party, and the pieces with which the item and skill screens choose one of its members.

namespace game {

struct Parameter {
    QString name;
    int value;
};

/// The name of member `number`, from 1.
QString actorName(int number = 1);
/// Those of the first member, from attack to luck.
QList<Parameter> parameters();

/// The previous, the next and the current selection box.
void drawSelectionBoxes(Stage &stage, const Variables &plugin);
/// `faces` is the list of slots that holds the face.
void drawActorWindow(Stage &stage, const Variables &plugin, const QString &faces);

} // namespace game
