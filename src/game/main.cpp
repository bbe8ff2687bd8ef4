// The test game: one still picture of the screen that the first map in the folder `www` beside it names.

#include "game.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    // The installer knows this game from a real one by its name.
    QApplication::setApplicationName("kiv-stand-in-game");

    const game::Still still = game::play(QApplication::applicationDirPath() + "/www");
    QLabel window;
    window.setWindowTitle(still.title);
    window.setPixmap(QPixmap::fromImage(still.picture));
    window.setScaledContents(true); // smoothly, at any display scale
    window.setFixedSize(still.picture.size());
    window.setAccessibleDescription(still.errors.join('\n'));
    window.show();
    return QApplication::exec();
}
