#pragma once

#include "controls/form.h"

namespace kiv {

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
};

} // namespace kiv
