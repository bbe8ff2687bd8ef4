#pragma once

class QWidget;

namespace kiv {

class PropertyPage;

/// Adds the box that lists the elements lying wholly outside `canvas` and brings one back. It stores nothing.
void addRecoveryBox(PropertyPage &page, QWidget &canvas);

} // namespace kiv
