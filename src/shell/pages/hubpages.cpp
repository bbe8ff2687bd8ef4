/*
 * Fills the hub's tabs and connects the background and circle pages to their full-size previews. A
 * preview opens with the layer that its page passes on; the circle preview also reports back,
 * enabling that page's save button when something is placed and redrawing the page when it closes.
 */
#include "shell/pages/hubpages.h"

#include "controls/dialogs.h"
#include "shell/pages/basicpage.h"
#include "shell/pages/layerpage.h"
#include "shell/pages/previews.h"

namespace kiv {

HubPages::HubPages(Form &hub) : QTabWidget(&hub)
{
    setObjectName("pf1");
    WorkingSet &workingSet = hub.workingSet();
    addTab(named("Page0", new BasicPage(workingSet)), "基本设置");
    LayerPage &backgrounds = addLayerPage(workingSet, backgroundPage());
    addLayerPage(workingSet, particlePage());
    LayerPage &circles = addLayerPage(workingSet, circlePage());

    auto *cr背景 = new BackgroundPreview(hub);
    backgrounds.onPreview([cr背景](const Record &layer) { cr背景->open(layer); });

    auto *cr魔法圈 = new CirclePreview(hub);
    cr魔法圈->placed = [&circles] { circles.enableSave(); };
    cr魔法圈->closed = [&circles] { circles.showCurrent(); };
    circles.onPreview([cr魔法圈](const Record &layer) { cr魔法圈->open(layer); });
}

void HubPages::refresh()
{
    for (LayerPage *page : std::as_const(m_layerPages))
        page->showCurrent();
}

LayerPage &HubPages::addLayerPage(WorkingSet &workingSet, const LayerPageDef &definition)
{
    // count() is read before the tab is added, so the number in the name equals the tab's index.
    // BasicPage, added first, is Page0.
    auto *page = named(QString("Page%1").arg(count()), new LayerPage(workingSet, definition));
    const int tab = addTab(page, definition.tabTitle);
    m_layerPages.append(page);

    if (definition.clickRebuildsOrder) {
        const Action rebuild = [page] { page->buildOrderList(); };
        onClick(page, rebuild);
        const auto tabChosen = [this, tab, rebuild](int chosen) {
            if (chosen == tab)
                attempt(this, rebuild);
        };
        // tabBarClicked also fires for the tab that is already open, so clicking it again rebuilds
        // the list.
        connect(this, &QTabWidget::tabBarClicked, page, tabChosen);
    }
    return *page;
}

} // namespace kiv
