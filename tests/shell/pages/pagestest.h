#pragma once

#include "shell/pages/hubpages.h"
#include "support/programtest.h"

#include <QTabBar>

namespace kiv::test {

/// A test of the pages, on a form that holds nothing else.
class PagesTest : public ProgramTest
{
protected:
    enum Tab { Basic, Backgrounds, Particles, Circles };

    static constexpr QSize hubSize{700, 600};

    /// Opens the form anew.
    void open(Tab tab)
    {
        hub = std::make_unique<Form>(workingSet, "hub", "标题");
        pages = new HubPages(*hub);
        pages->resize(hubSize);
        hub->resizeAndCentre(hubSize);
        showAndActivate(*hub);
        clickTab(tab);
    }

    void clickTab(Tab tab) const
    {
        click(*pages->tabBar(), Qt::LeftButton, pages->tabBar()->tabRect(tab).center());
    }

    /// A control of the page that is shown.
    template <typename Widget = QWidget>
    Widget &control(const QString &path) const
    {
        return find<Widget>(*pages->currentWidget(), path);
    }

    std::unique_ptr<Form> hub;
    HubPages *pages = nullptr;
};

} // namespace kiv::test
