#include "controls/form.h"

#include <QIcon>
#include <QScreen>
#include <QStyle>

namespace kiv {

Form::Form(WorkingSet &workingSet, const QString &name, const QString &caption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_workingSet(workingSet)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(QIcon(folder().locate("icon.ico")));
}

void Form::resizeAndCentre(QSize size)
{
    setFixedSize(size);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect room = screen()->availableGeometry();
    move(room.left() + std::max(0, (room.width() - size.width()) / 2),
         room.top() + std::max(0, (room.height() - size.height() - titleBar) / 2));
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

} // namespace kiv
