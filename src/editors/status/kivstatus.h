#pragma once

#include "editors/frame/screeneditor.h"

namespace kiv {

/// The editor of the status screen. Its elements only move, and each by itself.
class kivstatus : public ScreenEditor
{
    Q_OBJECT

public:
    explicit kivstatus(WorkingSet &workingSet);

    /// Gives the design table the place fields that it lacks.
    void 生成字段() const { ScreenEditor::生成字段(design().table()); }

private:
    void addRadarPage();
    void addBustPage();
};

} // namespace kiv
