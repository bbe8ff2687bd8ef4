#pragma once

#include "controls/element.h"
#include "core/workingset.h"

class QLineEdit;

// The rules for components, the pictures that the prototype keeps one record each. A refusal that is not
// said to be told is a Failure.

namespace kiv::prototype {

inline constexpr auto noPicture = "还没有选择组件图片！";

Table &components(WorkingSet &workingSet);

/// The name typed into `box`, if no component has it. Otherwise the user is told, and the box emptied.
std::optional<QString> newNameIn(QLineEdit &box, WorkingSet &workingSet);
/// Refuses a name that a child of `container` bears.
void requireFreeName(const QString &name, const QWidget &container);
/// Stores what the user typed into the grid. The component's element on `canvas` stays as it is.
void editComponent(const Record &component, const QString &field, const QString &text, const QWidget &canvas);

/// The record from which `element` was built, unless that has been renamed since.
std::optional<Record> componentOf(const Element &element, Table &table);

/// The stored form of a real path, which must lie in the test game.
QString pathInGame(const ProgramFolder &folder, const QString &realPath);

} // namespace kiv::prototype
