#pragma once

#include <QMessageBox>
#include <QQueue>
#include <QUrl>

namespace kiv::test {

/// Stands in for the user at every message box, file dialog and colour dialog, and for the desktop.
///
/// A message that the test never takes, or an answer that is never asked for, fails the test.
class DialogScript : public QObject
{
    Q_OBJECT

public:
    struct Message {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QString explanation;
    };

    DialogScript();
    ~DialogScript() override;

    /// The button for the next box that has more than one. Without this it is No or Cancel.
    void answer(QMessageBox::StandardButton button) { m_answers.enqueue(button); }
    /// The choice for the next file or folder dialog. Without this it is cancelled.
    void pick(const QString &realPath) { m_picks.enqueue(realPath); }
    /// The choice for the next colour dialog. Without this it is cancelled.
    void pickColour(const QColor &colour) { m_colours.enqueue(colour); }

    /// The boxes since the last call.
    QList<Message> takeMessages() { return std::exchange(m_messages, {}); }
    QStringList takeTexts();
    /// The files and folders that the desktop was asked to open.
    const QStringList &opened() const { return m_opened; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void open(const QUrl &url) { m_opened.append(url.toLocalFile()); }

private:
    void respond(QDialog *dialog);

    QQueue<QMessageBox::StandardButton> m_answers;
    QQueue<QString> m_picks;
    QQueue<QColor> m_colours;
    QList<Message> m_messages;
    QStringList m_opened;
};

} // namespace kiv::test
