/*
 * Gives each test its own copy of the shipped folder in a temporary directory, and helpers that
 * read, change and obstruct files in it. The copy's game is replaced by a script that leaves a
 * marker file, which `gameStarted` waits for and deletes.
 */
#include "support/programtest.h"

#include "core/plugins.h"
#include "platform/files.h"

#include <QDirIterator>
#include <QImage>
#include <QJSEngine>
#include <QTest>

namespace kiv::test {
namespace {

QString copyOfShipped(const QTemporaryDir &sandbox)
{
    QString root = sandbox.filePath("KIV 编辑器");
    myFll::CopyFiles(ProgramFolder(sandbox.path()), shippedFolder(), root);
    const QString game = root + "/test/game.exe";
    // The marker lands beside the program folder only if the game is started with its own folder
    // as the working directory, since the script's path is relative to that.
    writeFile(game, "#!/bin/sh\n: > ../../game-started\n");
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return root;
}

} // namespace

QString shippedFolder()
{
    return KIV_SHIPPED;
}

// `m_sandbox` must stay declared before `workingSet`, as members are built in that order and the
// copy needs the directory.
ProgramTest::ProgramTest() : workingSet(copyOfShipped(m_sandbox)) {}

QString ProgramTest::outsideFolder(const QString &name) const
{
    QString path = m_sandbox.filePath(name);
    makeFolder(path);
    return path;
}

QByteArray ProgramTest::read(const QString &path) const
{
    return readFile(folder().resolve(path));
}

void ProgramTest::write(const QString &path, const QByteArray &content) const
{
    makeFolder(folder().resolve(folderOf(path)));
    writeFile(folder().resolve(path), content);
}

bool ProgramTest::exists(const QString &path) const
{
    return QFileInfo::exists(folder().resolve(path));
}

void ProgramTest::remove(const QString &path) const
{
    myFll::DeleteFiles(folder(), path);
}

void ProgramTest::block(const QString &path) const
{
    // Must be asked before the removal, after which the kind is lost. A path that does not exist
    // counts as a file and becomes a folder.
    const bool isFolder = folder().hasFolder(path);
    remove(path);
    write(isFolder ? path : folder().resolve(path) + "/in the way", {});
}

QStringList ProgramTest::filesBelow(const QString &path) const
{
    const QDir root(folder().resolve(path));
    QStringList files;
    for (QDirIterator entries(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         entries.hasNext();)
        files.append(root.relativeFilePath(entries.next()).replace('/', '\\'));
    // The iterator promises no order, so sorting makes lists comparable.
    files.sort();
    return files;
}

QString ProgramTest::newPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The counter goes into both the colour and the name, so successive pictures differ in content
    // too.
    image.fill(qRgb(200, 40, ++m_pictures));
    QString path = outsideFolder("图片") + QString("/新图%1.png").arg(m_pictures);
    EXPECT_TRUE(image.save(path));
    return path;
}

QString ProgramTest::plugin(const QString &file) const
{
    return QString::fromUtf8(read(pluginPath(file)));
}

QVariant ProgramTest::evaluate(const QString &file, const QString &expression) const
{
    QJSEngine engine;
    QJSValue result;
    // All three run in one engine, so the plug-in finds the stub, which reports no parameters, and
    // the expression sees the plug-in's globals. Only the last result is returned.
    for (const QString &script : {QString("var PluginManager = {parameters: function () { return {}; }};"),
                                  plugin(file), expression}) {
        result = engine.evaluate(script, file);
        EXPECT_FALSE(result.isError()) << file.toStdString() << ':' << result.property("lineNumber").toInt()
                                       << ": " << result.toString().toStdString();
    }
    return result.toVariant();
}

bool ProgramTest::gameStarted() const
{
    // Removing the marker is the test itself, so one start is reported once. Without a start the
    // call takes the full two seconds.
    return QTest::qWaitFor([this] { return QFile::remove(m_sandbox.filePath("game-started")); }, 2000);
}

} // namespace kiv::test
