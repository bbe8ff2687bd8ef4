#include "core/help.h"

#include "platform/desktop.h"

namespace kiv {

void openHelp(const ProgramFolder &folder)
{
    openOnDesktop(folder.resolve("KIV可视化编辑器帮助文档.chm"));
}

} // namespace kiv
