#pragma once

class QScreen;
class QWidget;

namespace kiv {
class Form;
}

namespace kiv::test {

/// Makes the platform that tests run on an invisible desktop of three screens: a large one, which is the
/// primary, a laptop's at 150% and a netbook's. Call it before the application is made.
void useTestScreens();

QScreen &laptopScreen();
QScreen &netbookScreen();

/// Shows `form` on `screen`, so that the next form to open follows it there.
void showOn(Form &form, QScreen &screen);
/// Whether all of `window`, with its frame, lies in the available area of its screen.
bool liesOnItsScreen(const QWidget &window);

} // namespace kiv::test
