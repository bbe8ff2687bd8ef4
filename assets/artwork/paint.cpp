/*
 * Supplies the canvas, colours, paths and text on which the other drawing code is built. picture
 * opens a painter on a clear image, runs the caller's function and hands back the result; strip
 * calls it to join several such results. shape turns short command strings into paths, which the
 * glows, glints and gradients then decorate. drawText treats letters as a path too, so that they
 * can have a rim and a gradient.
 */
#include "paint.h"

#include <QTextStream>

namespace art {
namespace {

QLinearGradient gradient(QPointF from, QPointF to, const QList<QColor> &colours)
{
    QLinearGradient result(from, to);
    // Three colours fall at 0, 0.5 and 1. The lower limit of 1 keeps a single colour from dividing
    // by zero.
    for (int i = 0; i < colours.size(); ++i)
        result.setColorAt(i / qMax(1.0, qreal(colours.size() - 1)), colours[i]);
    return result;
}

} // namespace

QImage picture(QSize size, const std::function<void(QPainter &)> &draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    draw(painter);
    // The painter must let go of the image before it is handed over.
    painter.end();
    return image;
}

QImage strip(int columns, int rows, const std::function<QImage(int)> &frame)
{
    // The first frame sets the cell size for all and is reused below, so `frame` runs once for
    // each index. A larger later frame would spill over its neighbours.
    const QImage first = frame(0);
    return picture({first.width() * columns, first.height() * rows}, [&](QPainter &painter) {
        for (int i = 0; i < columns * rows; ++i)
            painter.drawImage(i % columns * first.width(), i / columns * first.height(),
                              i ? frame(i) : first);
    });
}

QColor alpha(QColor colour, int opacity)
{
    colour.setAlpha(opacity);
    return colour;
}

QColor mix(QColor from, QColor to, qreal share)
{
    // A share of 0 gives `from` and 1 gives `to`. Gold to bronze at 0.6 is (179, 139, 77).
    const auto between = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue()),
            between(from.alpha(), to.alpha())};
}

QLinearGradient vertical(const QRectF &area, const QList<QColor> &colours)
{
    return gradient(area.topLeft(), area.bottomLeft(), colours);
}

QLinearGradient horizontal(const QRectF &area, const QList<QColor> &colours)
{
    return gradient(area.topLeft(), area.topRight(), colours);
}

QLinearGradient gilding(const QRectF &area)
{
    return vertical(area, {palette::paleGold, palette::gold, mix(palette::gold, palette::bronze, 0.6)});
}

QPainterPath shape(const QString &commands)
{
    QTextStream in(commands.toLatin1());
    const auto number = [&] {
        qreal value = 0;
        in >> value;
        return value;
    };
    // The braces matter: they guarantee that x is read before y, which parentheses would not.
    const auto point = [&] { return QPointF{number(), number()}; };

    QPainterPath path;
    for (char command = 0; (in >> Qt::ws >> command).status() == QTextStream::Ok;) {
        // Z has no numbers, so it must be handled before a point is read.
        if (command == 'Z') {
            path.closeSubpath();
            continue;
        }
        const QPointF first = point();
        if (command == 'M') {
            path.moveTo(first);
        } else if (command == 'L') {
            path.lineTo(first);
        } else if (command == 'Q') {
            path.quadTo(first, point());
        } else if (command == 'C') {
            // Read into a variable first, because the order in which two calls among the arguments
            // run is not fixed.
            const QPointF second = point();
            path.cubicTo(first, second, point());
        } else if (command == 'O') {
            const qreal radius = number();
            path.addEllipse(first, radius, radius);
        }
    }
    return path;
}

QPen roundPen(const QBrush &brush, qreal width)
{
    return {brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void drawGlow(QPainter &painter, QPointF centre, qreal radius, QColor colour)
{
    QRadialGradient light(centre, radius);
    // Past the radius the last, clear stop continues, so the corners of the filled square stay
    // unpainted.
    light.setStops({{0, colour}, {0.45, alpha(colour, colour.alpha() * 2 / 5)}, {1, alpha(colour, 0)}});
    painter.fillRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), light);
}

void drawSparkle(QPainter &painter, QPointF centre, qreal radius, QColor colour)
{
    // The glint is drawn with a radius of 8, hence the division by 8 below.
    static const QPainterPath glint = shape("M0 -8 Q1 -1 8 0 Q1 1 0 8 Q-1 1 -8 0 Q-1 -1 0 -8");
    painter.fillPath(QTransform(radius / 8, 0, 0, radius / 8, centre.x(), centre.y()).map(glint), colour);
}

void drawText(QPainter &painter, const QRectF &area, const QString &text, const TextStyle &style)
{
    QFont font(style.serif ? "Noto Serif CJK SC" : "Noto Sans CJK SC");
    font.setPixelSize(style.size);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing);

    // Qt adds spacing after the last letter as well; adding it back here keeps that gap from
    // pushing the text off centre.
    const qreal spare = area.width() - QFontMetricsF(font).horizontalAdvance(text) + style.spacing;
    const qreal indent = style.align & Qt::AlignRight     ? spare
                         : style.align & Qt::AlignHCenter ? spare / 2
                                                          : 0;
    QPainterPath path;
    // Strokes of a letter may overlap, and the default odd-even rule would leave holes there.
    path.setFillRule(Qt::WindingFill);
    // addText takes a baseline. For size 14 in an area centred at 582 it is 587.18, rounded to
    // 587.
    path.addText(area.left() + indent, qRound(area.center().y() + style.size * 0.37), font, text);
    painter.strokePath(path, roundPen(alpha(palette::night, style.colour.alpha() * 3 / 4), 2.4));
    // White takes the text's own opacity so that mixing changes only the hue, not the
    // transparency.
    painter.fillPath(
        path, vertical(path.boundingRect(),
                       {mix(style.colour, alpha(Qt::white, style.colour.alpha()), 0.45), style.colour}));
}

} // namespace art
