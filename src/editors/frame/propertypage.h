#pragma once

#include "controls/settingsbox.h"
#include "platform/paths.h"

#include <QScrollArea>

class QBoxLayout;

namespace kiv {

class StatusBar;

/// The hint of most boxes.
inline constexpr auto resolutionHint =
    "分辨率可以随意设置，但是需要自己配合对应的布局素材，并且自己在RM设置好对应的分辨率，另外，最好不要超过屏幕分辨率，不然软件会显示不全。";

/// One page to the right of the canvas: a title and a column of boxes, which scrolls if the canvas is low.
class PropertyPage : public QScrollArea
{
public:
    PropertyPage(const QString &title, ProgramFolder folder, StatusBar &statusBar);

    /// A remark beside the title.
    void addRemark(const QString &text);
    /// A box with the help icon `Image4`, which shows `hint` in the status bar.
    SettingsBox &addBox(const QString &name, const QString &title, const QString &hint = resolutionHint);
    /// A box without a help icon.
    SettingsBox &addPlainBox(const QString &name, const QString &title);
    void add(QWidget *widget);

    /// A further help icon. Without a hint it does nothing by itself.
    QWidget *helpIcon(const QString &name, const QString &hint = {});

    bool hasContent() const { return m_hasContent; }

private:
    ProgramFolder m_folder;
    StatusBar &m_statusBar;
    QBoxLayout *m_heading;
    QBoxLayout *m_column;
    bool m_hasContent = false;
};

} // namespace kiv
