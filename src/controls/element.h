#pragma once

#include "controls/drag.h"
#include "controls/look.h"
#include "controls/pictureswap.h"

#include <optional>
#include <vector>

namespace kiv {

class Element;

/// The record modes that an element hands to its host's recorder. An element without any does not move.
struct Modes {
    QString step;   ///< for each move, resize and key: the mode that stores
    QString after;  ///< for any other pointer event while the layout is unlocked
    QString locked; ///< for a hover while it is locked; if there is none, only the name is shown
};

/// One row of a screen's table of elements.
struct ElementDef {
    QString name;
    Look look;
    QPoint at; ///< its place until one is restored from the design
    Modes modes;
    Drag::Kind kind = Drag::Kind::Move;
    int grip = 10;
    bool keysResize = false;  ///< Shift with an arrow key resizes it
    int page = 0;             ///< the property page that a click shows
    std::optional<Swap> swap; ///< what a double-click does with its picture
    QString swapChild;        ///< the child whose picture is swapped, if not its own
    QString swapFile;         ///< the file that a swap writes, even while another stands in for it
    QString table;            ///< where its fields lie, if not in the screen's table
    bool hidden = false;
    bool clearsOnLeave = true;
    bool silentWhileLocked = false; ///< a locked hover does not even show its name
    bool showsPathOnMiddleClick = false;
    /// If not given: whether it moves, shows a page or swaps. The pointer over the others acts on their
    /// container.
    std::optional<bool> takesPointer;
    std::vector<ElementDef> children; ///< back to front
};

/// What an element needs of the form that it sits on.
class ElementHost
{
public:
    virtual ~ElementHost() = default;

    virtual bool isLocked() const = 0;
    /// Shows where `element` stands and, if the record mode `zblx` is a storing one, stores that.
    virtual void 记录位置(Element &element, const QString &zblx) = 0;
    /// The pointer is over `element`.
    virtual void showName(Element &) {}
    virtual void clearReadout() {}
    virtual void showPage(int) {}

private:
    friend class Element;
    /// The failure that a hover last reported, until a step is stored again.
    QString m_toldOnHover;
};

/// A piece of a screen's mock-up: a picture, a sample text or a container of more elements.
class Element : public Picture
{
    Q_OBJECT

public:
    /// Makes the element and its children.
    Element(ElementDef definition, ElementHost &host, const ProgramFolder &folder, QWidget *parent);

    const ElementDef &definition() const { return m_definition; }
    QString name() const { return objectName(); }
    bool isMovable() const { return !m_definition.modes.step.isEmpty(); }

    /// The element `name` that lies directly inside this one. It must exist.
    Element &child(const QString &name) const;

    bool takesPointer() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }
    void setTakesPointer(bool takes);
    bool hasBorder() const { return frameWidth() > 0; }
    void setBorder(bool shown) { setFrameStyle(shown ? Box | Plain : NoFrame); }

    /// Moves or resizes the element and records that. If it cannot be stored, the element stays where it was.
    void stepTo(const QRect &geometry);

signals:
    /// The user has replaced the picture, which has been shown anew.
    void swapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyLook(const Look &look);
    void hover(const QString &mode);
    void clearReadout();
    QPoint pointerOf(const QMouseEvent &event) const;

    ElementDef m_definition;
    ElementHost &m_host;
    Drag m_drag;
    bool m_hoverFailed = false;
    /// The pointer was last seen on a child, so the read-out is the child's to clear or to keep.
    bool m_leftForChild = false;
};

/// The elements that lie directly in `container`, back to front.
QList<Element *> elementsIn(const QWidget &container);
/// The one of them that is called `name`, or null.
Element *findElement(const QWidget &container, const QString &name);

} // namespace kiv
