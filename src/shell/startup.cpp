#include "shell/startup.h"

#include "controls/application.h"
#include "controls/dialogs.h"

#include <QApplication>
#include <QDir>

namespace kiv {

int runProgram(const std::function<bool(Navigator &)> &openFirstForm)
{
    setUpApplication();
    const QString programFolder = QApplication::applicationDirPath();
    QDir::setCurrent(programFolder);

    std::optional<WorkingSet> workingSet;
    if (!attempt(nullptr, [&] { workingSet.emplace(programFolder); }))
        return EXIT_FAILURE;

    Navigator navigator(*workingSet);
    // Unlike quit(), exit() does not close the form first, which would make the hub ask its question again.
    QObject::connect(&navigator, &Navigator::ended, &QApplication::exit);
    return openFirstForm(navigator) ? QApplication::exec() : EXIT_FAILURE;
}

} // namespace kiv
