#pragma once

#include "core/workingset.h"

#include <QWidget>

namespace kiv {

/// A top-level window of the program: of a fixed size, centred, with no maximise button.
///
/// A constructor may throw a Failure, for instance when a table lacks a field.
class Form : public QWidget
{
    Q_OBJECT

public:
    Form(WorkingSet &workingSet, const QString &name, const QString &caption);

    WorkingSet &workingSet() const { return m_workingSet; }
    const ProgramFolder &folder() const { return m_workingSet.folder(); }

    /// Gives the window its size and centres it, as far as its title bar stays on the screen.
    void resizeAndCentre(QSize size);

private:
    WorkingSet &m_workingSet;
};

/// How much of a game screen a window shows: all of it, unless the resolution is absurd.
QSize shownPartOf(QSize resolution);

} // namespace kiv
