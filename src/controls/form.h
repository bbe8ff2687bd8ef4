#pragma once

#include "core/workingset.h"

#include <QWidget>

#include <optional>

namespace kiv {

/// A top-level window of the program: of a fixed size, centred, with no maximise button, and never larger
/// than the screen's available area.
///
/// A constructor may throw a Failure, for instance when a table lacks a field.
class Form : public QWidget
{
    Q_OBJECT

public:
    Form(WorkingSet &workingSet, const QString &name, const QString &caption);

    WorkingSet &workingSet() const { return m_workingSet; }
    const ProgramFolder &folder() const { return m_workingSet.folder(); }

    /// Gives the window its size and centres it, as far as its frame stays on the screen.
    void resizeAndCentre(QSize size);
    /// The most that the window may measure inside its frame, so that all of it lies on the screen.
    QSize room() const;
    /// Makes `content`, a child of the form, the whole window: at its own size, or where the screen is too
    /// small for that, in a view that scrolls.
    void setContent(QWidget *content);

    /// Gives the whole window to `panel`, a hidden child of the form: the window takes the panel's size and,
    /// if one is given, `caption`. The other controls are out of reach meanwhile.
    void showAlone(QWidget &panel, const QString &caption = {});
    /// Hides that panel, and gives the window its former size, caption and controls back.
    void endShowAlone();

private:
    struct Takeover {
        QWidget *panel;
        QSize 原分辨率;
        QString 前标题;
        QList<QWidget *> covered;
    };

    WorkingSet &m_workingSet;
    std::optional<Takeover> m_takeover;
};

/// How much of a game screen a window shows: all of it, unless the resolution is absurd.
QSize shownPartOf(QSize resolution);

/// The breadth of the scroll bars in `widget`'s style.
int scrollBarBreadth(const QWidget &widget);
/// The size of a view that shows `content` whole, or as much of it as `room` holds, with room for scroll bars
/// of the breadth `bar` on the sides that need them.
QSize scrolledSize(QSize content, QSize room, int bar);

} // namespace kiv
