#pragma once

#include "editors/frame/screeneditor.h"

class QPlainTextEdit;

namespace kiv {

struct Placement;

namespace prototype {
class ComponentPanel;
}

/// The prototype of an editor whose elements are records of a table, made at run time.
///
/// Its tool page is the item screen's: it writes and packs that screen's real files.
class testkiv : public ScreenEditor
{
    Q_OBJECT

public:
    explicit testkiv(WorkingSet &workingSet);

    /// The mode is the one in the component's record, whatever the element asks for.
    void 记录位置(Element &element, const QString &zblx) override;

private:
    void addToolsPage();
    void addSampleButtons();
    void addCopyButton();
    void addSparePages();

    /// Makes a sample control on the property page `number`, unless that has one, and shows the page.
    void placeSample(int number, QPoint at, const std::function<void(const Placement &)> &make);
    void readParameters(QPlainTextEdit &list);

    prototype::ComponentPanel *m_panel;
};

} // namespace kiv
