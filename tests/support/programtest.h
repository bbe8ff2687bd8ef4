#pragma once

#include "core/workingset.h"
#include "support/dialogscript.h"
#include "support/input.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace kiv::test {

/// The folder that the build ships. Tests only ever copy it.
QString shippedFolder();

/// A test on a throw-away copy of the shipped program folder, whose game only notes that it was started.
class ProgramTest : public testing::Test
{
protected:
    ProgramTest();

    const ProgramFolder &folder() const { return workingSet.folder(); }
    /// A new, empty folder outside the program folder.
    QString outsideFolder(const QString &name = "导出 目录") const;

    // Paths are stored or real ones.
    QByteArray read(const QString &path) const;
    void write(const QString &path, const QByteArray &content) const;
    bool exists(const QString &path) const;
    void remove(const QString &path) const;
    /// Puts a folder in the place of a file, or a file in that of a folder, so that not even root can write
    /// there.
    void block(const QString &path) const;
    /// The files below a folder, as sorted paths relative to it, with backslashes.
    QStringList filesBelow(const QString &path) const;

    /// The real path of a new PNG file, different from every other, outside the program folder.
    QString newPicture(QSize size = {64, 48});
    QString plugin(const QString &file) const;
    /// Runs a plug-in file by itself and then evaluates `expression`. A script error fails the test.
    QVariant evaluate(const QString &file, const QString &expression) const;
    /// Whether the game was started since the last call. It waits a moment for the other process.
    bool gameStarted() const;

private:
    QTemporaryDir m_sandbox;
    int m_pictures = 0;

protected:
    WorkingSet workingSet;
    DialogScript dialogs;
};

} // namespace kiv::test
