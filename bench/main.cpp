// kiv-bench SHIPPED LARGE measures the editors in two new program folders, the second of which it fills with
// pictures. Every repetition is a process of its own, and the repetitions run in random order.

#include "largedesign.h"
#include "summary.h"

#include <QCoreApplication>
#include <QImage>

using namespace kiv;
using namespace kiv::bench;

namespace {

// Both counts are odd, so the median that Summary reads is one measured run and not the mean of
// two.
constexpr int shortRuns = 21;
constexpr int longRuns = 5;
// addWindowBenchmarks() and rows() both walk this list, so a name added here gets a benchmark and
// a limit together. "main" has to stay, as rows() also names its memory figure.
constexpr std::array screens{"main", "item", "skill", "equip", "status", "save"};

// Nothing is measured before main() runs the registered benchmarks, so `measure` is copied into
// the closure and must not refer to locals of its caller.
void add(const QString &name, int repetitions, const std::function<Figures()> &measure)
{
    const auto run = [measure](benchmark::State &state) {
        while (state.KeepRunning()) {
            const Figures figures = measure();
            state.counters.insert(figures.begin(), figures.end());
            // Manual time is in seconds, so 450 ms goes in as 0.45. A measurement without a "time"
            // figure throws here.
            state.SetIterationTime(figures.at("time") / 1000);
        }
    };
    benchmark::RegisterBenchmark(qUtf8Printable(name), run)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(repetitions);
}

/// The bare window gets one of the editor's own backdrops, and a portrait cut to size.
QStringList bareCommand(const ProgramFolder &folder)
{
    const QString picture = folder.resolve("dragged.png");
    QImage(folder.resolve("test/www/img/pictures/状态-前视图1.png")).scaled(200, 200).save(picture);
    return {QCoreApplication::applicationDirPath() + "/kiv-bare",
            folder.resolve("test/www/img/menus_main/主菜单-布局.png"), picture};
}

void addWindowBenchmarks(const ProgramFolder &folder)
{
    // The closures keep the command and the scene by value, so `folder` may be a temporary, as it
    // is in main().
    const auto scene = [](const QString &name, const QStringList &command, const QString &scene) {
        add(name, shortRuns, [=] { return play(command, scene); });
    };
    const QStringList bare = bareCommand(folder);
    const QStringList editor{folder.resolve("kiv")};
    scene("start/bare", bare, "start");
    scene("start/kiv", editor, "start");
    scene("drag/bare", bare, "drag:picture");
    scene("drag/window", editor, "drag:主菜单角色1窗口");
    scene("drag/portrait", editor, "drag:主菜单角色1窗口立绘");
    for (const QString screen : screens)
        scene("open/" + screen, editor, "open:" + screen);
}

void addFileBenchmarks(const QString &programFolder)
{
    // One design serves all four benchmarks and is made by whichever runs first. Each closure
    // holds a share of the pointer, as this function has returned by then.
    const auto design = std::make_shared<std::optional<LargeDesign>>();
    const auto work = [&](const QString &name, Figures (LargeDesign::*measure)() const) {
        add(name, longRuns, [=] {
            if (!*design) // only now, as these benchmarks may be filtered out
                design->emplace(programFolder);
            return (**design.*measure)();
        });
    };
    work("export/cp", &LargeDesign::copyLikeExport);
    work("export/kiv", &LargeDesign::exportDesign);
    work("switch/cp", &LargeDesign::copyLikeSwitch);
    work("switch/kiv", &LargeDesign::switchProject);
}

// Figures and yardsticks must be spelled as benchmark name, space and counter name, since a row
// without a matching median is left out of the table. The numbers 10 and 1 ask for at most ten
// times the yardstick and for less than 1 ms; a row with neither is shown without a verdict.
QList<Summary::Row> rows()
{
    QList<Summary::Row> rows = {
        {"start to the first window", "start/kiv time", "start/bare time", 1.5},
        {"drag step of an actor window", "drag/window time", "drag/bare time", 10, 1},
        {"  99th percentile", "drag/window percentile99"},
        {"drag step of portrait 1 with its followers", "drag/portrait time", "drag/bare time", 10, 1},
        {"  99th percentile", "drag/portrait percentile99"},
        {"resident memory, main-menu editor open", "open/main memory", "start/bare memory", 1.6},
    };
    for (const QString screen : screens)
        rows.append({"opening the editor: " + screen, "open/" + screen + " time", "start/bare time", 2});
    for (const QString work : {"export", "switch"}) {
        rows.append({work + " with 500 MB, less the pauses", work + "/kiv time", work + "/cp time", 1.5});
        rows.append({"  longest gap between two repaints", work + "/kiv gap"});
    }
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    // This takes the library's own options out of argv, so that the count below sees just the
    // program and the two folders.
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        qCritical("Usage: kiv-bench SHIPPED LARGE [--benchmark_...]");
        return 2;
    }
    addWindowBenchmarks(ProgramFolder(arguments[1]));
    addFileBenchmarks(arguments[2]);

    Summary summary(rows());
    benchmark::RunSpecifiedBenchmarks(&summary);
    // Finalize() settles the verdict during the run above, so it must not be asked for earlier.
    return summary.allWithinLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
}
