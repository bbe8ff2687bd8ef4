#include "controls/form.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

namespace kiv {
namespace {

/// The form that the user sees, other than `except`; or null.
const Form *shownForm(const QWidget &except)
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window != &except && window->isVisible() && qobject_cast<const Form *>(window))
            return static_cast<const Form *>(window);
    }
    return nullptr;
}

/// What the window manager draws around `window`, as far as it or another form that is shown tells. Before
/// the first is framed, this guesses at least as much as Windows draws.
QMargins frameOf(const QWidget &window)
{
    for (const QWidget *framed : {&window, static_cast<const QWidget *>(shownForm(window))}) {
        const QWindow *handle = framed && framed->isVisible() ? framed->windowHandle() : nullptr;
        if (handle && !handle->frameMargins().isNull())
            return handle->frameMargins();
    }
    return {8, 32, 8, 8};
}

} // namespace

Form::Form(WorkingSet &workingSet, const QString &name, const QString &caption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_workingSet(workingSet)
{
    setObjectName(name);
    setWindowTitle(caption);
    // A form takes the place of another, so it opens on the screen where the user was working.
    if (const Form *shown = shownForm(*this))
        setScreen(shown->screen());
    setWindowIcon(QIcon(folder().locate("icon.ico")));
}

void Form::resizeAndCentre(QSize size)
{
    setFixedSize(size);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect screenRoom = screen()->availableGeometry();
    const QSize framed = size.grownBy(frameOf(*this));
    // Where the frame would reach beyond the screen, the window moves in as far as it can.
    const auto place = [](int start, int length, int side, int centred) {
        return std::max(start, std::min(centred, start + length - side));
    };
    move(place(screenRoom.left(), screenRoom.width(), framed.width(),
               screenRoom.left() + std::max(0, (screenRoom.width() - size.width()) / 2)),
         place(screenRoom.top(), screenRoom.height(), framed.height(),
               screenRoom.top() + std::max(0, (screenRoom.height() - size.height() - titleBar) / 2)));
}

QSize Form::room() const
{
    return screen()->availableGeometry().size().shrunkBy(frameOf(*this));
}

void Form::setContent(QWidget *content)
{
    const QSize whole = content->size();
    const QSize shown = scrolledSize(whole, room(), scrollBarBreadth(*this));
    if (shown == whole) {
        content->move(0, 0);
    } else {
        auto *view = new QScrollArea(this);
        view->setFrameShape(QFrame::NoFrame);
        view->setWidget(content);
        view->resize(shown);
    }
    resizeAndCentre(shown);
}

void Form::showAlone(QWidget &panel, const QString &caption)
{
    endShowAlone();
    m_takeover = {&panel, size(), windowTitle()};
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden()) {
            m_takeover->covered.append(child);
            child->hide();
        }
    }
    if (!caption.isEmpty())
        setWindowTitle(caption);
    resizeAndCentre(panel.size());
    panel.move(0, 0);
    panel.show();
    panel.setFocus();
}

void Form::endShowAlone()
{
    const std::optional<Takeover> takeover = std::exchange(m_takeover, std::nullopt);
    if (!takeover)
        return;
    takeover->panel->hide();
    resizeAndCentre(takeover->原分辨率);
    setWindowTitle(takeover->前标题);
    for (QWidget *child : takeover->covered)
        child->show();
}

QSize shownPartOf(QSize resolution)
{
    constexpr int longestSide = 4096;
    const auto shown = [](int side, int usual) { return side > longestSide ? usual : std::max(side, 1); };
    return {shown(resolution.width(), 816), shown(resolution.height(), 624)};
}

int scrollBarBreadth(const QWidget &widget)
{
    return widget.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &widget);
}

QSize scrolledSize(QSize content, QSize room, int bar)
{
    bool across = content.width() > room.width();
    bool down = content.height() > room.height();
    // A scroll bar takes its breadth from the other side, which may then have to scroll as well.
    down = down || (across && content.height() + bar > room.height());
    across = across || (down && content.width() + bar > room.width());
    down = down || (across && content.height() + bar > room.height());
    return QSize(content.width() + (down ? bar : 0), content.height() + (across ? bar : 0)).boundedTo(room);
}

} // namespace kiv
