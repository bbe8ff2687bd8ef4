#pragma once

#include "controls/form.h"

namespace kiv {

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
};

} // namespace kiv
