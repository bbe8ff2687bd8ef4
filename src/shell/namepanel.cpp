/*
 * Lays out the name panel and handles its keys. The accept button checks the text and hands the
 * name to the callback given by the owner. Accepting does not hide the panel: the owner does that,
 * or calls clearName() to ask again.
 */
#include "shell/namepanel.h"

#include "controls/dialogs.h"
#include "controls/theme.h"
#include "platform/table.h"

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kiv {

NamePanel::NamePanel(const QString &title, const QString &command, Accepted accepted, QWidget *form)
    : Card(form), m_name(named("Text1", new QLineEdit))
{
    m_accept = button("Command1", command, [this, accepted = std::move(accepted)] {
        if (m_name->text().trimmed().isEmpty())
            tell(this, "设计名称不能为空！");
        else
            accepted(trimBlanks(m_name->text()));
    });
    theme::makePrimary(m_accept);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel("设计名称:"));
    nameRow->addWidget(m_name);
    m_name->setMinimumHeight(30);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *each : {m_accept, button("Command2", "取  消", [this] { hide(); })}) {
        each->setMinimumSize(96, 32);
        buttons->addWidget(each);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 18, 24, 20);
    column->addWidget(theme::heading(title));
    column->addStretch();
    column->addLayout(nameRow);
    column->addStretch();
    column->addLayout(buttons);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(60);
    shadow->setOffset(0, 6);
    setGraphicsEffect(shadow);
    setFixedSize(400, 180);
    hide();
}

void NamePanel::open()
{
    // The place is worked out at each opening, in the form's coordinates. Over a form of 760 by
    // 470 the centres are (379, 234) and (199, 89), so the panel moves to (180, 145).
    move(parentWidget()->rect().center() - rect().center());
    show();
    raise();
    m_name->setFocus();
}

void NamePanel::clearName()
{
    m_name->clear();
    m_name->setFocus();
}

void NamePanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    else if (m_name->hasFocus() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        m_accept->click();
    else
        Card::keyPressEvent(event);
}

} // namespace kiv
