/*
 * Passes one Output, wrapping the folder given on the command line, to each drawing function in
 * turn; the first std::exception ends the run with code 1 and leaves the pictures already saved.
 */
#include "screens.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    // Fonts need a platform, but a build machine has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The list begins with the program's own name, so a size of 2 means exactly one folder.
    if (arguments.size() != 2) {
        std::cerr << "usage: kiv-artwork FOLDER\n";
        return 2;
    }

    try {
        const art::Output output(arguments[1]);
        art::drawProgramPictures(output);
        art::drawSharedPictures(output);
        art::drawMainMenuScreen(output);
        art::drawItemScreen(output);
        art::drawEquipScreen(output);
        art::drawSkillScreen(output);
        art::drawStatusScreen(output);
        art::drawBattleScreen(output);
        art::drawSaveScreen(output);
    } catch (const std::exception &error) {
        std::cerr << "kiv-artwork: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
