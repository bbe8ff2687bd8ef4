/*
 * Reads picture files and paints them in a label, putting off the decoding. showFile() keeps the
 * file's bytes and takes just the size from its header; image() decodes those bytes at the first
 * paint or request and then drops them. paintEvent() works out a target rectangle for the fit and
 * draws into it, with a smoothly scaled copy that is kept until the size or the file changes.
 */
#include "controls/picture.h"

#include "controls/theme.h"

#include <QFile>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

namespace kiv {
namespace {

/// A picture file as it lies on the disk.
struct Encoded {
    QByteArray content;
    QSize size;
};

/// Empty unless the file begins like a picture that Qt is willing to decode.
Encoded readPicture(const QString &realPath)
{
    // The limit is in megabytes and a pixel counts as 4 bytes, so each megabyte allows 262144
    // pixels.
    constexpr qint64 pixelsInMegabyte = (1 << 20) / 4;
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    // Finding the size may have moved the file position, so without reset() the content could lack
    // its beginning.
    if (size.isEmpty() || pixels > QImageReader::allocationLimit() * pixelsInMegabyte || !file.reset())
        return {};
    return {file.readAll(), size};
}

QPixmap decode(const QByteArray &content)
{
    return QPixmap::fromImage(QImage::fromData(content));
}

void drawWithin(QPainter &painter, const QRegion &region, const QRect &target, const QPixmap &image)
{
    if (painter.device()->devicePixelRatio() != 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        return painter.drawPixmap(target, image);
    }
    // A drag uncovers ragged regions. Qt fills those line by line on other threads, but a rectangle at once.
    for (const QRect &part : region) {
        painter.setClipRect(part);
        painter.drawPixmap(target.topLeft(), image);
    }
}

} // namespace

Picture::Picture(ProgramFolder folder, Fit fit, QWidget *parent)
    : QLabel(parent), m_folder(std::move(folder)), m_fit(fit)
{
    setTextFormat(Qt::PlainText);
}

void Picture::setPath(const QString &path)
{
    m_path = path;
    reload();
}

void Picture::showFile(const QString &path)
{
    const Encoded file = path.isEmpty() ? Encoded() : readPicture(m_folder.locate(path));
    m_undecoded = file.content;
    // imageScaledTo() compares sizes alone, so a scaled copy left from the old file would also be
    // shown for a new one.
    m_image = m_scaled = {};
    if (m_fit == Fit::Natural && file.size.isValid())
        resize(file.size);
    update();
}

void Picture::showFileOrPlaceholder(const QString &path)
{
    showFile(m_folder.hasFile(path) ? path : "img\\没有图.jpg");
}

const QPixmap &Picture::image() const
{
    // The exchange empties the bytes, so content that fails to decode is tried once and not at
    // every paint.
    if (!m_undecoded.isEmpty())
        m_image = decode(std::exchange(m_undecoded, {}));
    return m_image;
}

void Picture::paintEvent(QPaintEvent *event)
{
    if (m_fit == Fit::Preview || !image().isNull())
        paintPicture(event->region());
    if (!text().isEmpty() || frameWidth() > 0)
        QLabel::paintEvent(event);
}

void Picture::paintPicture(const QRegion &region)
{
    QPainter painter(this);
    if (m_fit == Fit::Preview) {
        painter.fillRect(rect(), theme::line);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), theme::canvas);
    }
    // image() has to run before m_image is read directly below, because it does the pending
    // decoding.
    if (!image().isNull()) {
        QRect target(QPoint(), m_fit == Fit::Stretched ? size() : m_image.size());
        if (m_fit == Fit::Preview) {
            // In a widget of 120×104 the room is 114×98, so a picture of 200×100 becomes 114×57. A
            // very thin picture could round to a width or height of 0, hence the minimum of 1.
            const QSize room = size().shrunkBy({3, 3, 3, 3});
            target.setSize(m_image.size().scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1}));
            target.moveCenter(rect().center());
        }
        drawWithin(painter, region, target,
                   target.size() == m_image.size() ? m_image : imageScaledTo(target.size()));
    }
}

const QPixmap &Picture::imageScaledTo(QSize size)
{
    const QSize pixels = size * devicePixelRatio();
    if (m_scaled.size() != pixels)
        m_scaled = m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_scaled;
}

QPixmap loadPicture(const QString &realPath)
{
    return decode(readPicture(realPath).content);
}

} // namespace kiv
