#pragma once

#include "icons.h"

#include <optional>

namespace art {

/// A lit plate is the chosen one: brighter, with an aqua glow.
enum class Light { Normal, Lit };

/// A glass window with a gold rim that fills `area`. Keep content 10 px inside it.
void drawPanel(QPainter &painter, const QRectF &area, Light light = Light::Normal);
/// The window as a picture. A title takes its top 36 px.
QImage panel(QSize size, const QString &title = {}, Light light = Light::Normal);

/// A dark recess inside a window, for a row or a value.
void drawWell(QPainter &painter, const QRectF &area);
/// A level gold rule that fades at both ends, with a diamond in the middle.
void drawDivider(QPainter &painter, qreal left, qreal right, qreal y);
void drawDiamond(QPainter &painter, QPointF centre, qreal radius, QColor colour = palette::gold);

/// A screen's translucent frame. Its banner takes the top 56 px and its border 10 px of the other sides.
void drawScreenFrame(QPainter &painter, const QString &title, const QString &subtitle, Icon icon);
QImage screenLayout(const QString &title, const QString &subtitle, Icon icon);

/// A wide tab or button with cut corners; the icon stands left of the caption.
QImage plate(QSize size, const QString &caption, std::optional<Icon> icon = {}, Light light = Light::Normal);
/// A round button as wide as `size`; the caption, if any, lies on a ribbon at the bottom.
QImage medallion(QSize size, Icon icon, const QString &caption = {}, QColor enamel = palette::teal);

} // namespace art
