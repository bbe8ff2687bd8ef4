#include "controls/picture.h"

#include "controls/theme.h"

#include <QImageReader>
#include <QPainter>

namespace kiv {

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
    m_image = path.isEmpty() ? QPixmap() : loadPicture(m_folder.locate(path));
    m_scaled = {};
    if (m_fit == Fit::Natural && !m_image.isNull())
        resize(m_image.size());
    update();
}

void Picture::showFileOrPlaceholder(const QString &path)
{
    showFile(m_folder.hasFile(path) ? path : "img\\没有图.jpg");
}

void Picture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_fit == Fit::Preview) {
        painter.fillRect(rect(), theme::line);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), theme::canvas);
    }
    if (!m_image.isNull()) {
        QRect target(QPoint(), m_fit == Fit::Stretched ? size() : m_image.size());
        if (m_fit == Fit::Preview) {
            const QSize room = size().shrunkBy({3, 3, 3, 3});
            target.setSize(m_image.size().scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1}));
            target.moveCenter(rect().center());
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform); // for display scales above 100%
        painter.drawPixmap(target, target.size() == m_image.size() ? m_image : imageScaledTo(target.size()));
    }
    painter.end();
    if (!text().isEmpty() || frameWidth() > 0)
        QLabel::paintEvent(event);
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
    QImageReader reader(realPath);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    image.setDevicePixelRatio(1); // a name that ends in "@2x" means nothing to the game
    return QPixmap::fromImage(std::move(image));
}

} // namespace kiv
