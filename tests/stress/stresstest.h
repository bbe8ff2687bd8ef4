#pragma once

#include "editors/frame/screeneditor.h"
#include "support/programtest.h"

#include <QMap>

namespace kiv::test {

/// The forms that work on the design: the six editors, those of the workbench, and the hub.
std::vector<std::string> formNames();
/// The form `name`, shown, and without the pauses of its progress panel.
std::unique_ptr<Form> openForm(const QString &name, WorkingSet &workingSet);

/// Texts that would break out of a path, a statement, a script or a box.
const QStringList &hostileTexts();

/// The number in the environment variable `name`, or else `usual`.
int setting(const char *name, int usual);

/// A test that ill-treats the program.
class StressTest : public ProgramTest
{
protected:
    /// Every row of the design's tables, as another program would read them.
    QStringList storedDesign() const;
    /// The content of every file below `path` but the databases, by its relative path.
    QMap<QString, QByteArray> storedFiles(const QString &path = {}) const;
    /// The real paths of files that are no usable picture, whatever their names say.
    QStringList badPictures();

    /// Writes all that the hub's layer pages and the editors write, and runs each plug-in.
    void expectValidPlugins();
};

/// The same, once for each form.
class EachForm : public StressTest, public testing::WithParamInterface<std::string>
{
protected:
    Form &open();

    std::unique_ptr<Form> form;
};

} // namespace kiv::test
