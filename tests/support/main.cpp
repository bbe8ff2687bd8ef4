#include "controls/application.h"
#include "support/screens.h"

#include <QApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>

// The font libraries keep their caches until the process ends.
extern "C" const char *__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libfreetype\n";
}

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    kiv::test::useTestScreens();
    QStandardPaths::setTestModeEnabled(true);
    const QApplication application(argc, argv);
    kiv::setUpApplication();
    return RUN_ALL_TESTS();
}
