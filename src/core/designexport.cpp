/*
 * Copies a design into two trees under the target folder: the game's files alone, and the same
 * merged into the game template. A run checks the folders, copies the template, then works through
 * the screens, plug-ins, layers and finally the pictures that the plug-ins name. These steps meet
 * in add(), which works out the destinations and drops repeats, and copy(), which gathers failures
 * instead of stopping. Only when everything has been tried does one throw report what failed.
 */
#include "core/designexport.h"

#include "core/exportlist.h"
#include "core/layers.h"
#include "core/pack.h"
#include "core/projectstore.h"
#include "core/values.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>

using namespace std::chrono_literals;

namespace kiv {
namespace {

constexpr auto pureTree = "导出文件（纯文件）";
constexpr auto projectTree = "导出文件（含工程）";

/// The quoted texts of a script, with their quotes, in lower case.
QSet<QString> quotedTexts(const QString &script)
{
    // An escaped character counts as part of the text, so `'it\'s'` is one match, and so does the
    // other kind of quote. A text cannot run over a line end, which keeps a stray apostrophe in a
    // comment from swallowing the lines below.
    static const QRegularExpression quoted(R"('(?:[^'\\\n]|\\.)*+'|"(?:[^"\\\n]|\\.)*+")");
    QSet<QString> texts;
    for (const QRegularExpressionMatch &match : quoted.globalMatch(script))
        texts.insert(match.captured().toLower());
    return texts;
}

/// One run of the export. Every file goes straight to its final places, so there are no working folders that
/// could collide with the user's or stay behind.
class Export
{
public:
    Export(WorkingSet &workingSet, const QString &target, Progress &progress)
        : m_workingSet(workingSet),
          m_folder(workingSet.folder()),
          m_package(target),
          m_trees(m_package.root()),
          m_progress(progress)
    {
    }

    void run(const HiddenRun &hiddenRun)
    {
        // Comes before anything is written; a failure here ends the run at once and is not
        // collected.
        checkFolders();
        m_progress.step(10, "开始处理，请耐心等候......", 1s);
        for (const char *tree : {pureTree, projectTree})
            makeFolder(m_package.resolve(tree));
        // The template comes before the design's files, which belong on top of it. In the reverse
        // order its own files could replace them.
        addTemplate();
        copy("插件排序.jpg", m_package.resolve("插件排序.jpg"));
        m_progress.step(m_width, "导出过程中请勿关闭软件......", 1s);

        for (const ExportedScreen &screen : exportedScreens())
            addScreen(screen, hiddenRun);
        advance("脚本导出中......");
        for (const QString &file : exportedPlugins() + exportedSystemPictures())
            add(file);
        addLayers(backgroundLayers, "多层背景导出中......");
        addLayers(circleLayers, "多层魔法圈导出中......");
        addLayers(particleLayers, "多层粒子导出中......");
        addNamedPictures();

        // Throws if any step failed, so the message of success below appears only after a complete
        // export.
        m_failures.throwIfAny();
        m_progress.step(Progress::full, "设计已成功导出！", 1s);
    }

private:
    void checkFolders() const
    {
        if (!m_folder.hasFolder(gameTemplate))
            throw Failure("缺少游戏工程模板", m_folder.resolve(gameTemplate), "文件夹不存在");
        for (const char *source : {gameTemplate, "test\\www\\img", "test\\www\\js"}) {
            // A target such as `test\www\img\out` would make the export write into a folder that
            // it also reads from.
            if (liesWithin(m_package.root(), m_folder.resolve(source))) {
                throw Failure("无法导出到", m_package.root(),
                              QString("它位于要复制的文件夹 %1 之内，请另选一个目录").arg(source));
            }
        }
    }

    void addTemplate()
    {
        const QDir source(m_folder.resolve(gameTemplate));
        // Copying entry by entry puts the template's contents, not the template folder itself,
        // into the project tree. Hidden entries are included; "." and ".." must stay out, as the
        // latter would bring in the parent folder.
        for (const QString &entry : source.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            copy(source.filePath(entry), m_package.resolve(projectTree) + '/');
    }

    void addScreen(const ExportedScreen &screen, const HiddenRun &hiddenRun)
    {
        // A screen with a form moves the progress bar once for each picture copied from its canvas
        // or families. One without a form moves it once in all.
        const bool stepsByPicture = !screen.form.isEmpty();
        // If the editor cannot be run, the failure is kept and the screen's extras are still
        // copied.
        if (stepsByPicture)
            m_failures.collect([&] { addCanvas(hiddenRun(screen.form), screen.caption); });
        else
            advance(screen.caption);

        for (const auto &extra : screen.extras) {
            const auto *family = std::get_if<ImageFamily>(&extra);
            if (!family) {
                // Not tested for existence, unlike canvas pictures, so that a missing file is
                // reported and not passed over.
                add(std::get<QString>(extra));
                continue;
            }
            for (const int slot : family->filledSlots(m_folder)) {
                add(family->path(slot));
                if (stepsByPicture)
                    advance(screen.caption);
            }
        }
    }

    void addCanvas(const QStringList &pictures, const QString &caption)
    {
        for (const QString &picture : pictures) {
            if (m_folder.hasFile(m_folder.locate(picture))) {
                add(picture);
                advance(caption);
            }
        }
    }

    void addLayers(LayerKind kind, const QString &caption)
    {
        const Layers layers(m_workingSet, kind);
        for (const Record &layer : layers.table().records()) {
            // Layers may share a picture. add() then copies it once, though the bar still moves
            // for each layer.
            add(layers.picture(layer));
            advance(caption);
        }
        layers.table().setCurrent({});
    }

    /// The plug-ins are older than the design wherever it has changed since they were written, so they may
    /// name pictures to which neither a canvas nor a table leads any more.
    void addNamedPictures()
    {
        QSet<QString> named;
        for (const QString &plugin : exportedPlugins()) {
            // A plug-in that is missing is skipped quietly here, since run() has already tried to
            // copy it.
            if (m_folder.hasFile(plugin))
                m_failures.collect([&] { named += quotedTexts(readFile(m_folder.resolve(plugin))); });
        }
        const QDir pictures(m_folder.resolve(gameImage({})));
        for (QDirIterator files(pictures.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString picture = pictures.relativeFilePath(files.next());
            const QString name = stemOf(picture).toLower();
            // The script's text must be the whole file name without folder or extension, in either
            // kind of quotes. `'Hero'` brings in `pictures\hero.png` and a `hero.png` in any other
            // image folder, but `'hero_2'` brings in neither.
            if (named.contains(js::text(name)) || named.contains(js::text(name, '"')))
                add(gameImage(picture));
        }
    }

    /// Puts a file of the game into both trees. One that lies outside the game has no place in the package.
    void add(const QString &file)
    {
        // Group 1 is the path below `test`, group 2 the path below `www` if it leads into `img` or
        // `js`. `test\www\img\a.png` gives `www\img\a.png` for the pure tree and `img\a.png` for
        // the project tree, whereas `test\www\data\a.json` has no group 2 and goes to the pure
        // tree only.
        static const QRegularExpression inGame(R"(^test\\(www\\((?:img|js)\\.*)|.*))",
                                               QRegularExpression::CaseInsensitiveOption);
        const std::optional<QString> packed = packedPath(file);
        if (!packed || m_added.contains(*packed))
            return;
        // Noted before the copy, so a file that fails is tried and reported once, however many
        // screens use it.
        m_added.insert(*packed);

        const QRegularExpressionMatch path = inGame.match(*packed);
        const QString source = m_folder.resolve(file);
        copy(source, m_trees.claim(path.hasMatch() ? pureTree + ('\\' + path.captured(1)) : *packed));
        if (path.hasCaptured(2))
            copy(source, m_trees.claim(projectTree + ('\\' + path.captured(2))));
    }

    void copy(const QString &source, const QString &target)
    {
        // Each copy is collected by itself, so one failure does not keep the next file from being
        // copied. The callback keeps the progress display alive during long copies.
        m_failures.collect(
            [&] { myFll::CopyFiles(m_folder, source, target, [&] { m_progress.keepAlive(); }); });
    }

    void advance(const QString &caption)
    {
        // The number of pictures is not known beforehand. The bar therefore grows by one from 15
        // and, once full, stays there with its last caption.
        if (m_width < Progress::full)
            m_progress.step(++m_width, caption);
    }

    WorkingSet &m_workingSet;
    const ProgramFolder &m_folder;
    // Must stay declared before m_trees, which is initialised from its root; members are
    // initialised in the order of declaration.
    const ProgramFolder m_package;
    Destination m_trees;
    Progress &m_progress;
    int m_width = 15;
    QSet<QString> m_added;
    Failures m_failures;
};

} // namespace

void exportDesign(WorkingSet &workingSet, const QString &target, const HiddenRun &hiddenRun,
                  Progress &progress)
{
    // A guard is needed because run() throws after any failure, and the value must be reset then
    // too.
    const auto endHiddenRuns = qScopeGuard([&] { workingSet.guanbizhi = 0; });
    Export(workingSet, target, progress).run(hiddenRun);
}

} // namespace kiv
