#pragma once

#include "platform/database.h"

namespace kiv {

/// Makes the table that the file `source` describes, under the file's name.
///
/// A line of the file is one of these:
///
///     # a comment
///     主分辨率x = 816                      a number
///     所在地用语 = "所在地"                 a text, with JSON's escapes
///     物品代码上 = @KIV_SceneItem.head.js   the content of a file in `scriptFolder`
///     主菜单时间: x 40, y 20, hide 1        fields whose names have a common start
///     [defaults]
///     [record]
///
/// A file without sections is a table of one record. In a table of many, `[defaults]` names every field with
/// the value that a new record has, and each `[record]` names those in which it differs.
void makeTable(Database &database, const QString &source, const QString &scriptFolder);

} // namespace kiv
