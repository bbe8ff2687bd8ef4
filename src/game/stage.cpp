/*
 * Holds the painter of the game's screen and draws pictures, text and a sample icon with it. A
 * picture's name leads to a PNG path below the image folder, and a slot's name is first looked up
 * in the plug-ins' globals. Nothing is cached, and each drawing method sets the pen, brush or font
 * it needs and leaves it set.
 */
#include "stage.h"

#include <QImageReader>

namespace game {

QFont gameFont(int pixelSize)
{
    QFont font(QStringList{"Noto Sans CJK SC", "Microsoft YaHei UI"});
    // Qt wants a pixel size above 0, while a missing variable reads as 0 and becomes 1 here.
    font.setPixelSize(std::clamp(pixelSize, 1, 300));
    return font;
}

Stage::Stage(QImage &screen, QString imageFolder, Variables globals)
    : m_painter(&screen), m_imageFolder(std::move(imageFolder)), m_globals(std::move(globals))
{
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

QString Stage::slot(const QString &folder, const QString &list, int slot) const
{
    // Slot 1 of "menu_save_act_list" is the text at "Tarvessin.menu_save_act_list.1".
    return folder + '/' + m_globals.text("Tarvessin." + list + '.' + QString::number(slot));
}

QImage Stage::load(const QString &name) const
{
    QImageReader reader(m_imageFolder + '/' + name + ".png");
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    // With another ratio Qt would scale the picture when drawing it, and centred() counts in the
    // image's own pixels.
    image.setDevicePixelRatio(1);
    return image;
}

void Stage::picture(const QString &name, QPoint corner)
{
    m_painter.drawImage(corner, load(name));
}

void Stage::centred(const QString &name, QPoint centre)
{
    const QImage image = load(name);
    m_painter.drawImage(centre.x() - image.width() / 2, centre.y() - image.height() / 2, image);
}

void Stage::text(const QRect &area, const QString &text, const Ink &ink)
{
    m_painter.setFont(gameFont(ink.size));
    m_painter.setPen(ink.colour);
    m_painter.drawText(area, int(ink.alignment | Qt::AlignVCenter) | Qt::TextDontClip, text);
}

void Stage::stateIcon(QPoint corner)
{
    const QPolygon bolt({{19, 5}, {9, 18}, {15, 18}, {13, 27}, {23, 14}, {17, 14}});
    m_painter.setPen(gold);
    m_painter.setBrush(QColor(112, 64, 160));
    // The inset of 1.5 puts the middle of the one-pixel outline on pixel centres, which keeps its
    // straight sides sharp.
    m_painter.drawRoundedRect(QRectF(corner, QSize(32, 32)).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    m_painter.setBrush(gold.lighter(130));
    m_painter.drawPolygon(bolt.translated(corner));
}

} // namespace game
