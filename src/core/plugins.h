#pragma once

#include "core/block.h"
#include "core/workingset.h"

namespace kiv {

/// The stored path of a plug-in file.
QString pluginPath(const QString &file);

/// Replaces the plug-in `file` by head memo, block and tail memo.
///
/// The memos are the fields `prefix` + "代码上" and `prefix` + "代码下" of `memos`, and reach the file as
/// they are; the block's line ends become CR LF. If the file cannot be written, the old one stays whole.
void writePlugin(const ProgramFolder &folder, const QString &file, const Record &memos, const QString &prefix,
                 const Block &block);

/// Writes the game's resolution into ZUR_CoreEngine.js.
void writeResolutionPlugin(WorkingSet &workingSet);

} // namespace kiv
