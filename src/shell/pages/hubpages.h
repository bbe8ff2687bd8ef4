#pragma once

#include "controls/form.h"

#include <QTabWidget>

namespace kiv {

class LayerPage;
struct LayerPageDef;

/// The hub's pages for what belongs to no single screen: the basic settings and the three kinds of layer.
class HubPages : public QTabWidget
{
public:
    /// Also gives `hub` the two hidden full-size previews.
    explicit HubPages(Form &hub);

    /// Shows the current record of each layer table again.
    void refresh();

private:
    LayerPage &addLayerPage(WorkingSet &workingSet, const LayerPageDef &definition);

    QList<LayerPage *> m_layerPages;
};

} // namespace kiv
