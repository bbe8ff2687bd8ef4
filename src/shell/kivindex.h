#pragma once

#include "controls/form.h"

namespace kiv {

class AboutPanel;
class HubPages;
class NamePanel;
class ProgressPanel;

/// The hub, from which the user works on the current design.
class kivindex : public Form
{
    Q_OBJECT

public:
    explicit kivindex(WorkingSet &workingSet);

signals:
    /// `index` is a place in screenChoices().
    void screenChosen(int index);
    void projectManagerWanted();
    void quitWanted();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *commandGroup();
    void saveAs(const QString &name);
    void exportDesign();
    QStringList hiddenRun(const QString &form);

    HubPages *m_pages = nullptr;
    AboutPanel *m_about = nullptr;
    NamePanel *m_saveAs = nullptr;
    ProgressPanel *m_progress = nullptr;
};

} // namespace kiv
