/*
 * Shows the hint for the control under the pointer in a text box that takes no input. A hover
 * handler on each explained control passes its hint to showHint, and the disabled state gets
 * colours of its own so that the text is not greyed.
 */
#include "controls/helpbox.h"

#include "controls/theme.h"
#include "controls/widgets.h"

namespace kiv {

HelpBox::HelpBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName("Edit1");
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    setViewportMargins(4, 0, 4, 0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    QFont letters;
    letters.setPixelSize(12);
    setFont(letters);
    makeDisplayOnly(this);
}

void HelpBox::showHint(const QString &hint)
{
    if (toPlainText() != hint)
        setPlainText(hint);
}

void HelpBox::explain(QWidget *control, const QString &hint)
{
    // The handler holds the box's address, so the box must outlive its use.
    onHover(control, [this, hint] { showHint(hint); });
}

void makeDisplayOnly(QWidget *box)
{
    QPalette colours;
    colours.setColor(QPalette::Disabled, QPalette::Text, theme::text);
    colours.setColor(QPalette::Disabled, QPalette::Base, theme::field);
    box->setPalette(colours);
    box->setEnabled(false);
}

} // namespace kiv
