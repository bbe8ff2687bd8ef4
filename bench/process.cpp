/*
 * Runs other programs as child processes and times them from outside. play() plants the probe in a
 * Qt program through environment variables, waits in run() for its end, and only then parses the
 * lines it printed. timeOf() does without the probe and measures the whole life of the process. A
 * failed child ends the benchmark in run(), so both functions return only after a successful run.
 */
#include "process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

#include <chrono>

namespace kiv::bench {
namespace {

double now()
{
    const auto time = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(time).count();
}

void run(QProcess &process, const QStringList &command)
{
    constexpr int patienceInMs = 300'000;
    // Only error output passes straight through; standard output stays with `process`, where
    // play() reads it.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(command.first(), command.sliced(1));
    if (!process.waitForFinished(patienceInMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // qFatal() ends this process without running destructors, so a child that ran out of time
        // has to be killed first.
        process.kill();
        qFatal("Failed: %s", qUtf8Printable(command.join(' ')));
    }
}

} // namespace

double timeOf(const QStringList &command)
{
    QProcess process;
    const double start = now();
    run(process, command);
    return now() - start;
}

Figures play(const QStringList &command, const QString &scene)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_PLUGIN_PATH", QCoreApplication::applicationDirPath());
    environment.insert("QT_QPA_GENERIC_PLUGINS",
                       "probe:" + QUrl::toPercentEncoding(scene)); // Qt reads it as Latin-1
    QProcess process;
    process.setProcessEnvironment(environment);
    const double start = now();
    run(process, command);

    Figures figures;
    while (process.canReadLine()) {
        const QByteArrayList words = process.readLine().split(' ');
        // Both processes read the same clock, so a paint at 81500 and a start at 81050 give 450
        // ms.
        if (words.first() == "paintedAt")
            figures["time"] = words.last().toDouble() - start;
        else
            figures[words.first().toStdString()] = words.last().toDouble();
    }
    return figures;
}

} // namespace kiv::bench
