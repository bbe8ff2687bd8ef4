#pragma once

#include "shell/navigator.h"
#include "shell/progresspanel.h"
#include "support/programtest.h"

#include <QAbstractButton>
#include <QSignalSpy>

namespace kiv::test {

/// A test that goes from form to form as the program does.
class ShellTest : public ProgramTest
{
protected:
    /// The form that is open now.
    Form &form() const
    {
        showAndActivate(*navigator.form());
        if (auto *panel = dynamic_cast<ProgressPanel *>(navigator.form()->findChild<QWidget *>("pf3")))
            panel->skipPauses();
        return *navigator.form();
    }

    void push(const QString &caption) const
    {
        for (QAbstractButton *button : form().findChildren<QAbstractButton *>()) {
            if (button->text() == caption && button->isVisible())
                return click(*button);
        }
        FAIL() << "no button " << caption.toStdString();
    }

    Navigator navigator{workingSet};
    QSignalSpy ended{&navigator, &Navigator::ended};
};

} // namespace kiv::test
