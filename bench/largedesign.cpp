#include "largedesign.h"

#include "core/exportlist.h"
#include "core/projectstore.h"
#include "platform/files.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>

#include <cmath>

namespace kiv::bench {
namespace {

constexpr auto firstProject = "示例工程";
constexpr auto secondProject = "第二工程";

class Unwatched : public Progress
{
    void step(int, const QString &, std::chrono::milliseconds) override {}
    void keepAlive() override {}
};

QStringList emptySlots(const ProgramFolder &folder)
{
    QStringList paths;
    for (const ExportedScreen &screen : exportedScreens()) {
        for (const auto &extra : screen.extras) {
            const auto *family = std::get_if<ImageFamily>(&extra);
            for (int slot = 1; family && slot <= ImageFamily::slotCount; ++slot) {
                if (!folder.hasFile(family->path(slot)))
                    paths.append(family->path(slot));
            }
        }
    }
    paths.removeDuplicates();
    return paths;
}

/// A PNG file of about that many bytes, as noise does not compress.
QByteArray noise(double bytes, quint32 seed)
{
    const int side = int(std::ceil(std::sqrt(bytes / 4)));
    QImage image(side, side, QImage::Format_ARGB32);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(image.bits()), qsizetype(side) * side);
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

/// No run is to pay for what the one before it left unwritten.
void drainDisk()
{
    timeOf({"sync"});
}

} // namespace

LargeDesign::LargeDesign(const QString &programFolder) : m_folder(programFolder)
{
    const QStringList paths = emptySlots(m_folder);
    // The two projects have none of these pictures in common, so a switch has to replace every one.
    quint32 seed = 0;
    for (const char *project : {secondProject, firstProject}) {
        const QByteArray picture = noise(500e6 / double(paths.size()), ++seed);
        for (const QString &path : paths)
            writeFile(m_folder.resolve(path), picture);
        WorkingSet workingSet(programFolder);
        Unwatched progress;
        ProjectStore(workingSet).saveAs(project, progress);
    }
    exportDesign();
    myFll::MoveFiles(m_folder, "exported", "package");
}

Figures LargeDesign::exportDesign() const
{
    return play({m_folder.resolve("kiv")}, "export:" + emptyTarget());
}

Figures LargeDesign::copyLikeExport() const
{
    return {{"time", timeOf({"cp", "-r", m_folder.resolve("package") + "/.", emptyTarget()})}};
}

Figures LargeDesign::switchProject() const
{
    drainDisk();
    return play({m_folder.resolve("kiv")}, "switch");
}

Figures LargeDesign::copyLikeSwitch() const
{
    constexpr auto script = R"(
        copy() { cp -r "$1"/DB "$2" && cp -r "$1"/test/www/{img,js} "$2"/test/www && cp "$1"/img/*.jpg "$2"/img; }
        cd "$0" && copy . "Project/$1" && copy "Project/$2" .)";
    // As in a real switch, the working set goes back to its own project and the other one comes in.
    const QString from = WorkingSet(m_folder.root()).currentDesign();
    const QString to = from == firstProject ? secondProject : firstProject;
    drainDisk();
    const double time = timeOf({"bash", "-c", script, m_folder.root(), from, to});
    WorkingSet(m_folder.root()).xt().set("当前设计", to);
    return {{"time", time}};
}

QString LargeDesign::emptyTarget() const
{
    QString target = m_folder.resolve("exported");
    myFll::DeleteFiles(m_folder, target);
    makeFolder(target);
    drainDisk();
    return target;
}

} // namespace kiv::bench
