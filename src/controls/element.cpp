/*
 * Builds a tree of pictures from nested definitions and turns mouse events on them into moves,
 * resizes, page changes and picture swaps. A left drag goes through Drag to a new rectangle, which
 * stepTo applies and has the host record. Other pointer movement ends in hover, which only asks
 * the host for its read-out. Failures are reported through attempt, while a flag in the element
 * and a message shared through the host keep hovering from repeating them.
 */
#include "controls/element.h"

#include "controls/dialogs.h"
#include "platform/failure.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace kiv {

// The base reads the fit before the definition is moved into the member. From then on only
// m_definition may be used, as the parameter has been emptied.
Element::Element(ElementDef definition, ElementHost &host, const ProgramFolder &folder, QWidget *parent)
    : Picture(folder, definition.look.fit, parent),
      m_definition(std::move(definition)),
      m_host(host),
      m_drag(m_definition.kind, m_definition.grip)
{
    setObjectName(m_definition.name);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor); // not its container's
    // An element with no step mode, page or swap lets the pointer through to its container, unless
    // the definition says otherwise.
    setTakesPointer(
        m_definition.takesPointer.value_or(isMovable() || m_definition.page > 0 || m_definition.swap));
    move(m_definition.at);
    applyLook(m_definition.look);
    // Qt's parent owns each child, and a later one lies above its earlier siblings.
    for (const ElementDef &child : m_definition.children)
        new Element(child, host, folder, this);
    setHidden(m_definition.hidden);
}

void Element::applyLook(const Look &look)
{
    // An element whose picture is missing must still be large enough to grab and to double-click.
    constexpr QSize withoutPicture(48, 48);
    // This comes first so that a size given in the look, set last, prevails.
    resize(withoutPicture);
    setPath(look.picture);
    if (look.size.isValid())
        resize(look.size);

    QPalette colours;
    // The plain frame is drawn in WindowText too, so without a text this is the border's colour,
    // which paintEvent reads from the container.
    colours.setColor(QPalette::WindowText, look.text.isEmpty() ? QColor(0x8f, 0xb4, 0xd9, 0xa0) : look.ink);
    if (look.fill.isValid())
        colours.setColor(QPalette::Window, look.fill);
    setPalette(colours);
    setAutoFillBackground(look.fill.isValid());
    setBorder(look.border);

    if (!look.text.isEmpty()) {
        QFont letters;
        letters.setPixelSize(look.fontSize);
        setFont(letters);
        setAlignment(look.alignment);
        setText(look.text);
    }
}

Element &Element::child(const QString &name) const
{
    Element *child = findElement(*this, name);
    if (!child)
        qFatal("%s holds no element %s", qUtf8Printable(objectName()), qUtf8Printable(name));
    return *child;
}

void Element::setTakesPointer(bool takes)
{
    // Both settings extend to the children, so these cannot take the pointer while their container
    // does not.
    setAttribute(Qt::WA_TransparentForMouseEvents, !takes);
    setEnabled(takes);
}

void Element::stepTo(const QRect &geometry)
{
    const QRect before = this->geometry();
    attempt(this, [&] {
        try {
            setGeometry(geometry);
            // The host gets the element and not the rectangle, so the geometry must already be set
            // here.
            m_host.记录位置(*this, m_definition.modes.step);
            m_hoverFailed = false;
            m_host.m_toldOnHover.clear();
        } catch (const Failure &) {
            setGeometry(before);
            throw;
        }
    });
}

void Element::paintEvent(QPaintEvent *event)
{
    Picture::paintEvent(event);
    // A container's border tells whether it drags as a whole, so no child may hide it.
    if (const auto *container = qobject_cast<Element *>(parentWidget());
        container && container->hasBorder()) {
        QPainter painter(this);
        painter.setPen(container->palette().color(QPalette::WindowText));
        // For a child at (30, 20) the container's outline starts at (-30, -20), so only the part
        // crossing the child is painted. The 1 is taken off because drawRect draws one pixel
        // beyond the width and height.
        painter.drawRect(container->rect().translated(-pos()).adjusted(0, 0, -1, -1));
    }
}

// Every pointer event ends here: none may reach the container behind.

void Element::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton)
        m_drag.press(geometry(), pointerOf(*event));
    else
        m_drag.release(pointerOf(*event));
}

void Element::mouseMoveEvent(QMouseEvent *event)
{
    // A move that arrives here shows that the pointer is on this element itself, not on a child.
    m_leftForChild = false;
    if (!isMovable())
        return;

    const QPoint pointer = pointerOf(*event);
    const Modes &modes = m_definition.modes;
    if (m_host.isLocked()) {
        // Ending the drag here keeps an unlock with the button still down from applying the travel
        // made meanwhile.
        m_drag.release(pointer);
        if (!m_definition.silentWhileLocked)
            hover(modes.locked);
        return;
    }

    QRect next = geometry();
    if (event->buttons() == Qt::LeftButton)
        next = m_drag.step(geometry(), pointer);
    else
        m_drag.release(pointer);
    if (const Qt::CursorShape shape = m_drag.cursor(next, pointer); shape != cursor().shape())
        setCursor(shape);

    // This also covers a left press still on the rim and a resize refused at the minimum size, so
    // neither is recorded as a step.
    if (next == geometry())
        return hover(modes.after);
    m_host.showName(*this);
    stepTo(next);
}

void Element::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release(pointerOf(*event));
    if (event->button() == Qt::LeftButton && m_definition.page > 0)
        m_host.showPage(m_definition.page);
    else if (event->button() == Qt::MiddleButton && m_definition.showsPathOnMiddleClick)
        tell(this, path());
}

void Element::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends a double-click in place of the second press, so it must act as one wherever there
    // is nothing to swap.
    if (event->button() != Qt::LeftButton || !m_definition.swap)
        return mousePressEvent(event);

    m_drag.release(pointerOf(*event));
    Element &target = m_definition.swapChild.isEmpty() ? *this : child(m_definition.swapChild);
    const QString file = m_definition.swapFile.isEmpty() ? target.path() : m_definition.swapFile;
    attempt(this, [&] {
        if (!swapPicture(this, folder(), file, *m_definition.swap))
            return;
        if (target.path() != file)
            target.setPath(file);
        emit swapped();
    });
}

void Element::enterEvent(QEnterEvent *)
{
    m_leftForChild = false;
    // To the user the pointer has left the container, although Qt sees it inside both.
    if (auto *container = qobject_cast<Element *>(parentWidget())) {
        container->clearReadout();
        container->m_leftForChild = true;
    }
}

void Element::leaveEvent(QEvent *)
{
    // When the pointer goes from a child straight out of both, the container gets a leave event as
    // well, which must not clear the child's read-out.
    if (!m_leftForChild)
        clearReadout();
}

void Element::hover(const QString &mode)
{
    m_host.showName(*this);
    if (mode.isEmpty() || m_hoverFailed)
        return;
    attempt(this, [&] {
        try {
            m_host.记录位置(*this, mode);
        } catch (const Failure &failure) {
            // A message for each pixel or element that the pointer crosses would trap the user.
            m_hoverFailed = true;
            // The exchange stores the new message and yields the former one, so a second element
            // that fails for the same reason stays silent.
            if (std::exchange(m_host.m_toldOnHover, failure.message()) != failure.message())
                throw;
        }
    });
}

void Element::clearReadout()
{
    if (isMovable() && m_definition.clearsOnLeave)
        m_host.clearReadout();
}

QPoint Element::pointerOf(const QMouseEvent &event) const
{
    // Adding the element's position gives container coordinates, which stay valid while the
    // element moves under the pointer. Rounding down matters left of the element, where -0.5 must
    // become -1 and not 0.
    return pos() + QPoint(qFloor(event.position().x()), qFloor(event.position().y()));
}

QList<Element *> elementsIn(const QWidget &container)
{
    return container.findChildren<Element *>(Qt::FindDirectChildrenOnly);
}

Element *findElement(const QWidget &container, const QString &name)
{
    // Without a name, findChild would return the first child of this type.
    return name.isEmpty() ? nullptr : container.findChild<Element *>(name, Qt::FindDirectChildrenOnly);
}

} // namespace kiv
