#pragma once

#include "stage.h"

namespace game {

/// A window of the game, whose entries lie in rows and columns inside its padding.
struct Window {
    static constexpr int padding = 18;

    struct Entry {
        QString name;
        QString figure; ///< at the right
    };

    QRect area;
    int fontSize = 20;
    int columns = 1;
    int rowHeight = 36;

    QRect cell(int index) const;
    /// The cell less the margin of its text.
    QRect line(int index) const { return cell(index).adjusted(8, 0, -8, 0); }
    /// How many entries it shows without scrolling.
    int capacity() const;

    /// Its layout picture at `offset` from its corner or, if that is not `used`, the game's plain skin.
    void drawGround(Stage &stage, bool used, const QString &picture, QPoint offset) const;
    /// The entries that fit, and the scroll bar.
    void drawList(Stage &stage, const QList<Entry> &entries) const;
};

/// The area of a window whose x is measured from where it would stand centred on the screen.
QRect fromMiddle(const Stage &stage, QPoint place, QSize size);

/// The first line of a help window that has no size of its own.
void drawHelp(Stage &stage, QPoint corner, const QString &text, int fontSize = 20);

} // namespace game
