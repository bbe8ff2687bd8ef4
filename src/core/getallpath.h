#pragma once

#include "platform/paths.h"

namespace kiv {

/// The folders below `root`, breadth first, as paths relative to it that are joined by commas: `a,b,a\c`.
///
/// A folder whose name holds a dot is neither listed nor searched. Links are listed but not followed.
QString GetAllPath(const ProgramFolder &folder, const QString &root);

} // namespace kiv
