/*
 * Falls back to the HTML guide only if that file exists; otherwise the CHM is tried regardless.
 */
#include "core/help.h"

#include "platform/desktop.h"

namespace kiv {

void openHelp(const ProgramFolder &folder)
{
    const QString chm = folder.resolve("KIV可视化编辑器帮助文档.chm");
    const QString html = "KIV可视化编辑器帮助文档.html";
    openOnDesktop(folder.hasFile(html) && desktopLacksProgramFor(chm) ? folder.resolve(html) : chm);
}

} // namespace kiv
