#pragma once

#include "prototype/componentpages.h"

namespace kiv {
class RecordGrid;
}

namespace kiv::prototype {

/// The panel `pf3`, which lies over the canvas: it makes components and lists those that are stored.
class ComponentPanel : public QWidget
{
public:
    explicit ComponentPanel(ScreenEditor &editor);

    const ControlPage &controlPage() const { return *m_controlPage; }
    /// Shows the records as they are now.
    void refresh();

private:
    void setUpGrid();
    void create();
    /// Puts the component of the current row on the canvas, or back at its stored place.
    void build();

    ScreenEditor &m_editor;
    ImagePage *m_imagePage;
    ControlPage *m_controlPage;
    RecordGrid *m_grid;
};

} // namespace kiv::prototype
