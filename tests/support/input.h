#pragma once

#include <QWidget>

#include <optional>

// A user's hands. Events go to the window, as the system's would, so whatever lies on top receives them.

namespace kiv::test {

/// The control at `path` ("Page2/Container2/Text10") below `root`. Each name is that of the nearest
/// descendant.
QWidget &findWidget(const QWidget &root, const QString &path);

template <typename Widget = QWidget>
Widget &find(const QWidget &root, const QString &path)
{
    return dynamic_cast<Widget &>(findWidget(root, path));
}

void showAndActivate(QWidget &window);

/// A point of `widget`, at least `margin` inside its edges, at which the pointer reaches it.
std::optional<QPoint> reachablePoint(const QWidget &widget, int margin = 0);

// Without `at` these act on a reachable point, and fail the test if there is none. A control that is scrolled
// out of sight is scrolled to first.

void hover(QWidget &widget, std::optional<QPoint> at = {});
void click(QWidget &widget, Qt::MouseButton button = Qt::LeftButton, std::optional<QPoint> at = {});
void doubleClick(QWidget &widget, std::optional<QPoint> at = {});
/// Presses, moves by `travel` in `steps` events, and releases.
void drag(QWidget &widget, QPoint travel, std::optional<QPoint> at = {}, int steps = 1);
/// Turns the wheel one notch towards the user over `widget`. As from the window system, the turn goes up to
/// the parents until one takes it.
void turnWheel(QWidget &widget);

/// Presses a key in `widget`'s window.
void press(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Clicks a box and types `text` over its content, key by key.
void type(QWidget &box, const QString &text);
/// Opens a drop-down list and picks an entry.
void choose(QWidget &comboBox, const QString &entry);
/// Clicks the option `value`, from 1, of an option group.
void chooseOption(QWidget &group, int value);
/// Clicks or double-clicks a row of a grid.
void clickRow(QWidget &grid, int row);
void doubleClickRow(QWidget &grid, int row);

} // namespace kiv::test
