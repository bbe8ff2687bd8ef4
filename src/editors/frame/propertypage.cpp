/*
 * Lays out a scrolling settings page as a heading row above a column of boxes. Boxes of both kinds
 * pass through add, which keeps them above the closing stretch and marks the page as having
 * content; stepping through pages by key skips those without that mark.
 */
#include "editors/frame/propertypage.h"

#include "controls/picture.h"
#include "controls/theme.h"
#include "editors/frame/statusbar.h"

#include <QBoxLayout>

namespace kiv {

PropertyPage::PropertyPage(const QString &title, ProgramFolder folder, StatusBar &statusBar)
    : m_folder(std::move(folder)),
      m_statusBar(statusBar),
      m_heading(new QHBoxLayout),
      m_column(new QVBoxLayout)
{
    m_heading->addWidget(named("Label1", theme::heading(title)), 1);
    m_column->setContentsMargins(10, 8, 10, 8);
    m_column->setSpacing(7);
    m_column->addLayout(m_heading);
    // Stays last in the column and takes the spare height, so that the boxes keep to the top.
    m_column->addStretch(1);

    auto *content = new QWidget;
    content->setLayout(m_column);
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(NoFrame);
    // ScreenEditor::handleKey takes a focused widget other than the form for a box that keeps its
    // keys, so the page itself must not get focus.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PropertyPage::addRemark(const QString &text)
{
    QLabel *remark = theme::note(text);
    remark->setWordWrap(false);
    m_heading->addWidget(remark);
}

SettingsBox &PropertyPage::addBox(const QString &name, const QString &title, const QString &hint)
{
    SettingsBox &box = addPlainBox(name, title);
    box.addToTitle(helpIcon("Image4", hint));
    return box;
}

SettingsBox &PropertyPage::addPlainBox(const QString &name, const QString &title)
{
    auto *box = new SettingsBox(name, title);
    add(box);
    return *box;
}

void PropertyPage::add(QWidget *widget)
{
    // On a new page the column holds the heading at 0 and the stretch at 1, so the first widget
    // goes in at 2 - 1 = 1 and pushes the stretch down.
    m_column->insertWidget(m_column->count() - 1, widget);
    m_hasContent = true;
}

QWidget *PropertyPage::helpIcon(const QString &name, const QString &hint)
{
    auto *icon = named(name, new Picture(m_folder, Picture::Fit::Stretched));
    icon->setPath("img\\help_questionmark_32px.png");
    icon->setFixedSize(18, 18);
    if (!hint.isEmpty()) {
        // The hint is copied, because the caller's string may be gone when the pointer arrives.
        onHover(icon, [this, hint] { m_statusBar.showHint(hint); });
        onLeave(icon, [this] { m_statusBar.clearHint(); });
    }
    return icon;
}

} // namespace kiv
