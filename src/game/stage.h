#pragma once

#include "variables.h"

#include <QPainter>

namespace game {

inline constexpr QColor gold(222, 186, 112);

QFont gameFont(int pixelSize);

struct Ink {
    int size = 20;
    QColor colour = Qt::white;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// The game's screen while it is drawn.
///
/// A picture is named by its path below `img`, without the extension. One that is missing draws nothing.
class Stage
{
public:
    Stage(QImage &screen, QString imageFolder, Variables globals);

    QPainter &painter() { return m_painter; }
    QRect rect() const { return m_painter.viewport(); }
    const Variables &globals() const { return m_globals; }
    /// The picture that the list of slots `list` names for `slot`, in `folder`.
    QString slot(const QString &folder, const QString &list, int slot = 1) const;

    QImage load(const QString &name) const;
    void picture(const QString &name, QPoint corner);
    void centred(const QString &name, QPoint centre);
    /// One line, midway between the top and bottom of `area`. It may run over the sides.
    void text(const QRect &area, const QString &text, const Ink &ink = {});
    /// The icon of a sample state.
    void stateIcon(QPoint corner);

private:
    QPainter m_painter;
    QString m_imageFolder;
    Variables m_globals;
};

} // namespace game
