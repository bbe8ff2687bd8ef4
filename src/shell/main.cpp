/*
 * Starts the Qt application with the project manager as its first form.
 */
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    return kiv::runProgram(&kiv::Navigator::openProjectManager);
}
