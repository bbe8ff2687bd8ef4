#pragma once

#include "paint.h"

namespace art {

/// A full glossy bar; palette::hp, mp, tp and exp are the usual colours.
QImage gauge(QSize size, QColor colour);
/// The empty groove for a gauge that will lie at `bar`; it reaches 2 px beyond it.
void drawGaugeTrack(QPainter &painter, const QRectF &bar);

/// Characters side by side, each in a cell of that size. About 2:3 suits digits.
QImage number(const QString &digits, QSize cell, QColor colour = palette::ivory);
/// The digits 0 to 9 in one row.
QImage numberSheet(QSize cell, QColor colour = palette::ivory);

/// A gold arrowhead, for cursors and paging.
QImage arrow(QSize size, Qt::ArrowType direction);
/// A glowing frame with a clear middle, to lie over the chosen row or slot.
QImage selectionFrame(QSize size);

/// A web of `axes` spokes, the first pointing up. Labels, if any, take the outer 36 px.
QImage radarPlate(int side, int axes, const QStringList &labels = {});
/// Rings, runes and a star of `points` points, centred so that it can spin.
QImage magicCircle(int side, QColor colour = palette::aqua, int points = 6);

} // namespace art
