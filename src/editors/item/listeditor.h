#pragma once

#include "editors/item/categories.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace kiv::item {

/// The box in which a category list is typed, with the button that saves it.
class ListEditor : public QWidget
{
public:
    /// The controls are named `Edit` and `Command`, followed by `number`.
    ListEditor(CategoryList list, int number, const QString &caption, QWidget *helpIcon);

    const CategoryList &list() const { return m_list; }
    /// The text in the box, saved or not.
    QString draft() const;
    /// Takes a deleted category out of the box. That is no edit of the user's.
    void dropLine(const QString &name);

private:
    void save();

    CategoryList m_list;
    QPlainTextEdit *m_box;
    QPushButton *m_save;
};

} // namespace kiv::item
