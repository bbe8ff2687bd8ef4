#pragma once

#include "core/progress.h"
#include "core/workingset.h"

namespace kiv {

/// Opens the editor `form` unseen and returns the stored paths of the pictures on its canvas.
using HiddenRun = std::function<QStringList(const QString &form)>;

/// Writes the design's plug-in files, as they stand, and its pictures into the real folder `target`: once by
/// themselves and once merged into a copy of the game template. An earlier package there is brought up to
/// date, and nothing else in `target` is touched.
///
/// All that can be copied is, and one Failure then names the rest.
void exportDesign(WorkingSet &workingSet, const QString &target, const HiddenRun &hiddenRun,
                  Progress &progress);

} // namespace kiv
