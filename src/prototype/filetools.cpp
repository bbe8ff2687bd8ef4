/*
 * Pulls parameter names and defaults out of plug-in scripts, and copies designs between folders.
 * Merging an export and backing up a design share one helper for scripts and pictures and differ
 * in the folders they give it.
 */
#include "prototype/filetools.h"

#include "platform/failure.h"
#include "platform/files.h"

namespace kiv::prototype {
namespace {

/// The entry for one line of a script; empty if it reads no parameter.
QString parameterIn(const QString &line)
{
    const QLatin1String opening("rs['");
    const QLatin1String closing("'] ||");
    const qsizetype start = line.indexOf(opening);
    const qsizetype end = line.indexOf(closing);
    // For "Number(parameters['w'] || 816);" the length is 1, the value is what stands between "']
    // || " and the first ")" after the name, and the entry is "w816" with a CR. A missing closing
    // mark, one before the opening, or an empty name gives a length of 0 or less.
    const qsizetype length = end - start - opening.size();
    if (start < 0 || length <= 0)
        return {};
    const QString value = line.mid(end).section(')', 0, 0).section(closing + ' ', 1);
    return line.mid(start + opening.size(), length) + value + '\r';
}

void copyScriptsAndPictures(const ProgramFolder &folder, const QString &source, const QString &target)
{
    makeFolder(folder.resolve(target));
    // Failures are collected, so that trouble with the scripts does not keep the pictures from
    // being copied.
    Failures failures;
    for (const char *part : {"test\\www\\js", "test\\www\\img"})
        failures.collect([&] { myFll::CopyFiles(folder, source + part, target); });
    failures.throwIfAny();
}

} // namespace

QString parametersIn(const QByteArray &script)
{
    // The rest of a longer line counts as a line of its own.
    constexpr qsizetype longestLine = 1024;
    QString parameters;
    // A CR LF pair turns into two line ends; the empty line between them adds nothing.
    for (const QByteArray &line : QByteArray(script).replace('\r', '\n').split('\n')) {
        // A line of 2500 bytes is read as pieces from 0, 1024 and 2048, each giving one entry at
        // most.
        for (qsizetype start = 0; start < line.size(); start += longestLine)
            parameters += parameterIn(QString::fromUtf8(line.mid(start, longestLine)));
    }
    return parameters;
}

void mergeIntoGameProject(const QString &exported)
{
    // The export serves as a program folder itself, so the empty source below means its own root.
    const ProgramFolder folder(exported);
    if (!folder.hasFolder("KIV程序"))
        throw Failure("无法复制到", folder.resolve("KIV程序"), "文件夹不存在");
    copyScriptsAndPictures(folder, {}, "KIV程序");
}

void backUpDesign(const ProgramFolder &folder, const QString &source)
{
    myFll::CopyFiles(folder, source + "DB\\*.*", "backup\\DB\\");
    myFll::CopyFiles(folder, source + "img\\*.jpg", "backup\\img\\");
    copyScriptsAndPictures(folder, source, "backup\\test\\www");
}

} // namespace kiv::prototype
