#pragma once

#include "controls/picture.h"

namespace kiv {

/// What an element shows. The functions below make the usual ones.
struct Look {
    QString picture; ///< a stored path
    Picture::Fit fit = Picture::Fit::Natural;
    QSize size; ///< if not given, the picture's own
    QString text;
    int fontSize = 20;
    QColor ink = Qt::white;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor fill; ///< if not given, none
    bool border = false;
};

/// A picture at its own size.
inline Look picture(const QString &path)
{
    return {.picture = path};
}

/// A picture that fills `size`.
inline Look stretched(const QString &path, QSize size)
{
    return {.picture = path, .fit = Picture::Fit::Stretched, .size = size};
}

/// A sample text. Its size is given, so that a design does not depend on the fonts of the machine.
inline Look label(const QString &text, QSize size, int fontSize = 20, QColor ink = Qt::white,
                  Qt::Alignment horizontally = Qt::AlignLeft)
{
    return {.size = size,
            .text = text,
            .fontSize = fontSize,
            .ink = ink,
            .alignment = horizontally | Qt::AlignVCenter};
}

/// A container that shows nothing but its children.
inline Look container(QSize size)
{
    return {.size = size};
}

/// A container with a border.
inline Look framed(QSize size)
{
    return {.size = size, .border = true};
}

/// A container that stands for a window of the game and covers what lies behind it.
inline Look panel(QSize size)
{
    return {.size = size, .fill = QColor(0x10, 0x20, 0x3a), .border = true};
}

} // namespace kiv
