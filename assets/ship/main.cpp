// kiv-ship ASSETS FOLDER completes FOLDER, which holds the pictures and the plain files, to a new program
// folder. The plug-in files and the thumbnails are what the editor itself makes of the shipped design.

#include "tablesource.h"

#include "controls/application.h"
#include "core/layerplugins.h"
#include "core/plugins.h"
#include "core/settings.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "shell/screens.h"

#include <QApplication>
#include <QDir>

using namespace kiv;

namespace {

// Builds one database from the table files given, one table for each. Scripts that a table refers
// to are looked up in `scriptFolder`.
void makeDatabase(const QString &path, const QFileInfoList &tables, const QString &scriptFolder)
{
    makeFolder(folderOf(path));
    // SQLite takes a file of zero bytes for a new database, so the tables are created in an empty
    // one.
    writeFile(path, {});
    Database database(path);
    database.open();
    for (const QFileInfo &table : tables)
        makeTable(database, table.filePath(), scriptFolder);
}

void generateFiles(WorkingSet &workingSet)
{
    // The list needs a single element type, so every function in it must have the same signature.
    for (const auto write :
         {writeResolutionPlugin, writeCursorPlugin, writeBorderPlugin, writeScrollbarPlugin,
          writeBackgroundPlugin, writeParticlePlugin, writeCirclePlugin})
        write(workingSet);
    // Each screen's editor is opened on the shipped design just long enough to write its plug-ins
    // and thumbnail, and is gone before the next one opens.
    for (const ScreenChoice &screen : screenChoices()) {
        const auto editor = screen.open(workingSet);
        editor->writePlugins();
        editor->storeThumbnail();
    }
}

// Copies the working files as they are at this moment into the project's folder. Whatever a
// project is to contain must therefore be written before the call.
void storeProject(const ProgramFolder &folder, const QString &name)
{
    const QString project = "Project\\" + name;
    myFll::CopyFiles(folder, "DB\\*.*", project + "\\DB\\");
    myFll::CopyFiles(folder, "img\\*.jpg", project + "\\img\\");
    myFll::CopyFiles(folder, "test", project + "\\");
}

// The order matters: the databases must exist before a WorkingSet opens on them, and the generated
// files before the projects are copied.
void ship(const QString &assets, const ProgramFolder &folder)
{
    const QString scripts = assets + "/scripts";
    QFileInfoList tables = QDir(assets + "/tables").entryInfoList({"*.table"}, QDir::Files);
    const QFileInfo projectList(assets + "/tables/kiv_project.table");
    // The list of projects gets a database of its own. Left in `tables`, it would be made in
    // db.sqlite as well.
    tables.removeOne(projectList);
    makeDatabase(folder.resolve("DB\\db.sqlite"), tables, scripts);
    makeDatabase(folder.resolve("data\\kiv_project.sqlite"), {projectList}, scripts);
    for (const char *empty : {"img\\123", "img\\temp", "test\\www\\js\\plugins", "Project\\KIV程序\\img",
                              "Project\\KIV程序\\js\\plugins"})
        makeFolder(folder.resolve(empty));
    // Has to happen before storeProject(), which copies the test folder with this map in it.
    myFll::CopyFiles(folder, "data\\主菜单.json", "test\\www\\data\\Map001.json");

    WorkingSet workingSet(folder.root());
    generateFiles(workingSet);
    // The same design is stored twice. This copy is made before the current design is set to the
    // sample's name, the second one after it.
    storeProject(folder, "默认工程");

    const QString sample = workingSet.kiv_project().record().text("工程名称");
    workingSet.xt().set("当前设计", sample);
    storeProject(folder, sample);

    // In WAL mode, even a reader would put journals beside the shipped databases.
    for (Database *database : {&workingSet.db(), &workingSet.kiv_project().database()})
        database->write("PRAGMA journal_mode = DELETE");
}

} // namespace

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    setUpApplication();
    const QStringList arguments = QApplication::arguments();
    // The program's own name counts as the first argument, so two real ones make three.
    if (arguments.size() != 3) {
        qCritical("Usage: kiv-ship ASSETS FOLDER");
        return 2;
    }
    // A Failure from any step ends the run with status 1, and wrong usage with 2. What was written
    // up to then stays in the folder.
    try {
        ship(arguments[1], ProgramFolder(arguments[2]));
    } catch (const Failure &failure) {
        qCritical("%s", failure.what());
        return 1;
    }
}
