// A plug-in that Qt loads into any program that is started with
// QT_QPA_GENERIC_PLUGINS=probe:SCENE[:ARGUMENT]. It plays the scene, prints one "name value" line for each
// figure, and ends the program. So the programs are measured as they are installed, and hold no hooks.

#include "robot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QTextStream>
#include <QTimer>

using namespace std::chrono_literals;

namespace kiv::bench {
namespace {

// Fixed notation matters for "paintedAt": the stream's default of six significant digits would
// turn 81234567.8 into 8.12346e+07, too coarse for subtracting the start time.
void report(const char *name, double value)
{
    QTextStream(stdout) << name << ' ' << Qt::fixed << value << '\n';
}

double residentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("The resident memory cannot be read");
    // Takes what stands between "VmRSS:" and the next "kB", so 204800 kB gives 200.
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

// "paintedAt" is a point in time, not a duration; play() subtracts the moment at which it started
// the process. It is read before settle(), whose wait would otherwise count.
void start(Robot &, const QString &)
{
    // All processes share this clock.
    report("paintedAt", Milliseconds(Clock::now().time_since_epoch()).count());
    Robot::settle();
    report("memory", residentMegabytes());
}

void openEditor(Robot &robot, const QString &screen)
{
    robot.follow("继续编辑");
    Robot::settle();
    // Only the second step is timed. The first just leads to the window that holds the button for
    // `screen`.
    const auto start = Clock::now();
    robot.follow(screen);
    report("time", Milliseconds(Clock::now() - start).count());
    Robot::settle();
    report("memory", residentMegabytes());
}

void drag(Robot &robot, const QString &piece)
{
    if (robot.window().objectName() != "bare") {
        robot.follow("继续编辑");
        robot.follow("main");
        robot.find("pf2").findChild<QAbstractButton *>("Check1")->click();
    }
    Robot::settle();
    auto times = robot.drag(robot.find(piece), 1000);
    std::ranges::sort(times);
    // With 1000 sorted steps these are entries 500 and 990, so nine entries come after the second.
    report("time", times[times.size() / 2].count());
    report("percentile99", times[times.size() * 99 / 100].count());
}

/// Times the file work that follows the dialog which `begin` opens, until the progress panel is gone.
void timeFileWork(Robot &robot, Milliseconds fixedPauses, const std::function<void()> &begin,
                  const std::function<void(QDialog &)> &answer)
{
    // Timers and spy must be in place before begin() is called, because the dialog's event loop
    // runs inside that call.
    Clock::time_point start;
    Clock::time_point painted;
    Milliseconds longestGap{};
    QTimer::singleShot(500ms, [&] {
        answer(*qobject_cast<QDialog *>(QApplication::activeModalWidget()));
        // The clock starts once the dialog is answered, and the first gap is counted from there
        // too.
        painted = start = Clock::now();
    });

    // A panel that has not changed is not painted, so it is asked to whenever the program would listen.
    QWidget &panel = robot.find("pf3");
    QTimer asking;
    asking.callOnTimeout(&panel, qOverload<>(&QWidget::repaint));
    asking.start(15ms);

    const Spy spy([&](QWidget &widget, QEvent::Type type) {
        if (&widget != &panel || (type != QEvent::Paint && type != QEvent::Hide))
            return;
        const auto now = Clock::now();
        // Paints at 0, 15 and 40 ms give a longest gap of 25. Hiding the panel counts as the last
        // paint, so `painted` ends up as the end of the work.
        longestGap = std::max<Milliseconds>(longestGap, now - std::exchange(painted, now));
        if (type == QEvent::Hide && !panel.findChild<QLabel *>("l1")->text().contains("成功"))
            qFatal("The file work failed");
    });
    begin();
    report("time", Milliseconds(painted - start - fixedPauses).count());
    report("gap", longestGap.count());
}

void exportDesign(Robot &robot, const QString &target)
{
    robot.follow("继续编辑");
    auto *command = robot.find("Commandgroup1").findChild<QAbstractButton *>("Command2");
    timeFileWork(
        robot, 3s, [&] { command->click(); },
        [&](QDialog &picker) {
            static_cast<QFileDialog &>(picker).setDirectory(target);
            picker.accept();
        });
}

void switchProject(Robot &robot, const QString &)
{
    const auto &grid = robot.find<QTableView>("Grid1");
    // Picks the other of the first two rows: 1 when row 0 is current, 0 when row 1 is.
    const QRect otherRow = grid.visualRect(grid.model()->index(1 - grid.currentIndex().row(), 0));
    timeFileWork(
        robot, 4100ms, [&] { robot.doubleClick(*grid.viewport(), otherRow.center()); },
        [](QDialog &question) { static_cast<QMessageBox &>(question).button(QMessageBox::Yes)->click(); });
}

} // namespace

class Probe : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject *create(const QString &, const QString &encoded) override
    {
        // Undoes the encoding by play(), which also turns the colons inside the request into %3A.
        const QString request = QUrl::fromPercentEncoding(encoded.toLatin1());
        static const QHash<QString, void (*)(Robot &, const QString &)> scenes = {
            {"start", start},         {"open", openEditor},      {"drag", drag},
            {"export", exportDesign}, {"switch", switchProject},
        };
        auto *player = new QObject;
        // Qt creates these plug-ins while the application is still being built, so the scene waits
        // for the event loop. The robot is made right now, which lets it notice paints that come
        // before the timer fires.
        QTimer::singleShot(0, player, [this, request, robot = std::make_shared<Robot>()] {
            robot->awaitNextWindow();
            QDesktopServices::setUrlHandler("file", this, "openNothing");
            scenes.value(request.section(':', 0, 0))(*robot, request.section(':', 1));
            QDesktopServices::unsetUrlHandler("file");
            // Exit code 0 is what run() insists on. Closing the windows would not end a program
            // that has called setUpApplication().
            QApplication::exit();
        });
        return player;
    }

private slots:
    // Has to be a slot, because setUrlHandler() is given its name only.
    void openNothing(const QUrl &) {}
};

} // namespace kiv::bench

#include "probe.moc"
