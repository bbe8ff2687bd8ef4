#pragma once

#include "controls/form.h"
#include "core/projectstore.h"

class QLayout;
class QPushButton;

namespace kiv {

class HelpBox;
class NameLabel;
class NamePanel;
class Picture;
class ProgressPanel;
class RecordGrid;

/// The project manager.
class kivlogin : public Form
{
    Q_OBJECT

public:
    explicit kivlogin(WorkingSet &workingSet);

signals:
    void hubWanted();
    void quitWanted();

protected:
    void closeEvent(QCloseEvent *) override { emit quitWanted(); }

private:
    QLayout *header();
    QWidget *projectGrid();
    QLayout *sideColumn();

    /// Shows the tables as they are now, with the row of `project` or else the first one selected.
    void showProjects(const QString &project);
    void showPreview();
    /// The selected row, if it stands for a project.
    std::optional<Record> selectedRow() const;

    void createProject(const QString &name);
    void switchProject();
    void deleteProject();
    /// Runs an operation that replaces the working set, and shows what has come of it.
    bool changeProject(const std::function<void(Progress &)> &operation);

    ProjectStore m_store;
    HelpBox *m_help;
    NameLabel *m_current = nullptr;
    RecordGrid *m_grid = nullptr;
    Picture *m_preview = nullptr;
    QPushButton *m_continue = nullptr;
    NamePanel *m_newProject = nullptr;
    ProgressPanel *m_progress = nullptr;
};

} // namespace kiv
