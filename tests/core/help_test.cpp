/*
 * Checks which guide openHelp chooses by leaving a fake xdg-mime script as the sole program on the
 * PATH.
 */
#include "core/help.h"

#include "support/programtest.h"

#include <QFile>
#include <QScopeGuard>

namespace kiv::test {
namespace {

using HelpTest = ProgramTest;

TEST_F(HelpTest, OpensTheHtmlGuideOnlyWhereNoProgramReadsChm)
{
    const QString guide = folder().resolve("KIV可视化编辑器帮助文档");
    const QString tools = outsideFolder("tools");
    // PATH belongs to the whole process, so it is put back for later tests even if something here
    // throws.
    const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", QFile::encodeName(tools));
    const auto openWithDesktopThatAnswers = [&](const QByteArray &program) {
        const QString tool = tools + "/xdg-mime";
        // The script prints its answer only if the third argument is the CHM type, so a query
        // about another type gets nothing.
        write(tool, "#!/bin/sh\n[ $3 = application/vnd.ms-htmlhelp ] && echo " + program);
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        openHelp(folder());
    };

    openHelp(folder()); // a desktop that cannot be asked
    openWithDesktopThatAnswers("viewer.desktop");
    openWithDesktopThatAnswers("");

    EXPECT_THAT(dialogs.opened(), testing::ElementsAre(guide + ".chm", guide + ".chm", guide + ".html"));
    EXPECT_TRUE(read(guide + ".chm").startsWith("ITSF"));
    EXPECT_TRUE(read(guide + ".html").contains("锁定布局"));
}

} // namespace
} // namespace kiv::test
