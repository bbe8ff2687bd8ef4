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

QSize shownPartOf(QSize resolution)
{
    constexpr int longestSide = 4096;
    const auto shown = [](int side, int usual) { return side > longestSide ? usual : std::max(side, 1); };
    return {shown(resolution.width(), 816), shown(resolution.height(), 624)};
}

} // namespace kiv
