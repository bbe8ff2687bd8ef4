/*
 * Writes settings from the settings record into plug-in files and, for the resolution, also into
 * the project list. The three plug-in writers wrap the record in js::Fields, which turns stored
 * fields into script text, and pass the resulting assignments to one helper that builds the block
 * and writes the file. The resolution takes its own path: it is checked first, then written for
 * the game, then copied to the project's row.
 */
#include "core/settings.h"

#include "core/plugins.h"
#include "core/values.h"
#include "platform/failure.h"

namespace kiv {
namespace {

void writeSettings(WorkingSet &workingSet, const QString &file, const QString &memoPrefix,
                   const QList<Assignment> &assignments)
{
    Block block;
    block.line();
    block.assign(assignments);
    writePlugin(workingSet.folder(), file, workingSet.xt(), memoPrefix, block);
}

} // namespace

void saveResolution(WorkingSet &workingSet)
{
    // QSize counts as empty when either side is zero or negative, so 816 by 0 is refused and 1 by
    // 1 passes. The check stands before both writes, so a refused resolution changes neither the
    // plug-in nor the project list.
    if (workingSet.resolution().isEmpty())
        throw Failure("分辨率的宽度和高度都不能小于1！");
    writeResolutionPlugin(workingSet);
    // The row is looked up by the project name kept in the settings record. Without a matching row
    // only the plug-in is written, and no Failure is raised here.
    if (const auto project = workingSet.kiv_project().find("工程名称", workingSet.currentDesign()))
        project->set("工程分辨率", workingSet.resolutionText());
}

void writeCursorPlugin(WorkingSet &workingSet)
{
    // A flag is true only for a stored 1, so 0 and 2 both give false. Integers are rounded: a
    // stored 2.5 is written as 3.
    const js::Fields field(workingSet.xt());
    writeSettings(workingSet, "KIV_MenuCursor.js", "菜单指针",
                  {
                      {"mcursor_float", field.flag("指针滑动动画")},
                      {"mcursor_x", field.integer("指针偏移x")},
                      {"mcursor_y", field.integer("指针偏移y")},
                      {"mcursor_animated", field.flag("指针gif动画")},
                      {"mcursor_maxframes", field.integer("指针gif动画帧数")},
                      {"mcursor_animationSpeed", field.integer("指针gif动画速度")},
                  });
}

void writeBorderPlugin(WorkingSet &workingSet)
{
    // Offsets may be negative, and their halves also round away from zero: -2.5 becomes -3.
    const js::Fields field(workingSet.xt());
    writeSettings(workingSet, "KIV_CursorBorder.js", "外框",
                  {
                      {"cborder_Visible", field.flag("外框是否显示边角")},
                      {"cborder_Line", field.flag("外框是否显示边线")},
                      {"cborder_Slide", field.flag("外框是否使用边角滑动效果")},
                      {"cborder_Xaxis", field.integer("平移_外框x")},
                      {"cborder_Yaxis", field.integer("平移_外框y")},
                      {"cborder_LayoutXaxis", field.integer("外框边角间距x")},
                      {"cborder_LayoutYaxis", field.integer("外框边角间距y")},
                  });
}

void writeScrollbarPlugin(WorkingSet &workingSet)
{
    // 外框偏移x and 外框偏移y belong to the scroll bar; the border plug-in takes its offsets from 平移_外框x
    // and 平移_外框y.
    const js::Fields field(workingSet.xt());
    writeSettings(workingSet, "KIV_Scrollbar.js", "滚动条",
                  {
                      {"scrollBarAlwaysVisible", field.flag("滚动条是否一直存在")},
                      {"scrollBarX", field.integer("外框偏移x")},
                      {"scrollBarY", field.integer("外框偏移y")},
                      {"scrollBar_ButtonX", field.integer("内条偏移x")},
                      {"scrollBar_ButtonY", field.integer("内条偏移y")},
                  });
}

} // namespace kiv
