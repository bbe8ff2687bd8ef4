/*
 * Selects an offscreen platform with configured screens, finds those by name and places forms on
 * them. The platform is chosen through the environment, which Qt reads when the application is
 * made, so the lookups work only after that.
 */
#include "support/screens.h"

#include "controls/form.h"
#include "support/input.h"

#include <QGuiApplication>
#include <QScreen>

namespace kiv::test {
namespace {

QScreen &screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return *screen;
    }
    // `qFatal` ends the process, so no reference to a missing screen is returned.
    qFatal("The test platform has no screen %s", qUtf8Printable(name));
}

} // namespace

void useTestScreens()
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KIV_TEST_SCREENS);
}

QScreen &laptopScreen()
{
    return screenNamed("laptop");
}

QScreen &netbookScreen()
{
    return screenNamed("netbook");
}

void showOn(Form &form, QScreen &screen)
{
    form.setScreen(&screen);
    form.resizeAndCentre({400, 300});
    showAndActivate(form);
}

bool liesOnItsScreen(const QWidget &window)
{
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

} // namespace kiv::test
