/*
 * Plays the user's part in dialogs from queues that a test fills beforehand. A filter on the
 * application notices each dialog as it is shown, and respond() then takes the next entry of the
 * queue for its kind, or dismisses it if there is none. Message boxes are recorded on the way, and
 * the destructor fails the test for anything left over.
 */
#include "support/dialogscript.h"

#include "support/printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace kiv::test {

DialogScript::DialogScript()
{
    qApp->installEventFilter(this);
    // The slot is called by its name, so renaming open() breaks this without an error from the
    // compiler.
    QDesktopServices::setUrlHandler("file", this, "open");
}

DialogScript::~DialogScript()
{
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_THAT(takeTexts(), testing::IsEmpty()) << "unexpected messages";
    EXPECT_THAT(m_picks, testing::IsEmpty()) << "no dialog asked for these";
    EXPECT_TRUE(m_colours.isEmpty()) << "no dialog asked for a colour";
    EXPECT_THAT(m_answers, testing::IsEmpty()) << "no question asked for these";
}

QStringList DialogScript::takeTexts()
{
    QStringList texts;
    for (const Message &message : takeMessages())
        texts.append(message.text);
    return texts;
}

bool DialogScript::eventFilter(QObject *watched, QEvent *event)
{
    // Put off until the event loop turns, because the dialog is still being shown. With the dialog
    // as context, the call lapses if it is destroyed first.
    if (auto *dialog = event->type() == QEvent::Show ? qobject_cast<QDialog *>(watched) : nullptr)
        QTimer::singleShot(0, dialog, [this, dialog] { respond(dialog); });
    return false;
}

void DialogScript::respond(QDialog *dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        m_messages.append(
            {box->text(), box->windowTitle(), box->icon(), box->standardButtons(), box->informativeText()});
        const bool isQuestion = box->buttons().size() > 1;
        // The queued button must be one that the box has.
        if (isQuestion && !m_answers.isEmpty())
            box->button(m_answers.dequeue())->click();
        else
            box->close();
    } else if (auto *palette = qobject_cast<QColorDialog *>(dialog)) {
        if (m_colours.isEmpty())
            return dialog->reject();
        palette->setCurrentColor(m_colours.dequeue());
        dialog->accept();
    } else if (auto *picker = qobject_cast<QFileDialog *>(dialog)) {
        if (m_picks.isEmpty())
            return dialog->reject();
        // This is the name of the line edit in Qt's own file dialog; a native one has no such
        // child.
        picker->findChild<QLineEdit *>("fileNameEdit")->setText(m_picks.dequeue());
        dialog->accept();
        // QFileDialog stays open if it does not accept the path. Rejecting it keeps the test from
        // hanging.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog refused the choice";
            dialog->reject();
        }
    }
}

} // namespace kiv::test
