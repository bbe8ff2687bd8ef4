#pragma once

#include "support/dialogscript.h"

#include <QRandomGenerator>

namespace kiv::test {

/// A user who points, types and answers at random. The same seed does the same things.
class Monkey : public QObject
{
public:
    /// File dialogs get one of `files`, and folder dialogs get `folder`.
    Monkey(quint32 seed, DialogScript &dialogs, QStringList files, QString folder);

    /// One click, drag, turn of the wheel or burst of keys in `window`.
    void gesture(QWidget &window);
    /// The pointer and key events so far.
    int events() const { return m_events; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int below(qsizetype limit) { return m_random.bounded(int(limit)); }
    int around(int reach) { return m_random.bounded(-reach, reach + 1); }
    template <typename Item>
    Item oneOf(const QList<Item> &items)
    {
        return items[below(items.size())];
    }

    QWidget &target(QWidget &window);
    QPoint spot(QWidget &window);
    void drag(QWindow *window, QPoint from, Qt::MouseButton button);
    void pressKeys(QWindow *window);
    void type(QWindow *window);
    void answer(QDialog &dialog);

    QRandomGenerator m_random;
    DialogScript &m_dialogs;
    QStringList m_files;
    QString m_folder;
    int m_events = 0;
};

} // namespace kiv::test
