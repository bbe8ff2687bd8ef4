#pragma once

#include "controls/boxes.h"

class QBoxLayout;
class QGridLayout;

namespace kiv {

/// A titled card of settings. Each function adds one, below or beside the last, and returns its control.
class SettingsBox : public Card
{
public:
    SettingsBox(const QString &name, const QString &title, QWidget *parent = nullptr);

    /// How many captioned controls stand side by side from now on; at first one.
    SettingsBox &columns(int count);

    NumberBox &number(const QString &name, const QString &caption, Binding binding = {}, int decimals = 0);
    TextBox &text(const QString &name, const QString &caption, Binding binding = {});
    CheckBox &check(const QString &name, const QString &caption, Binding binding = {});
    /// Without a caption the options take the whole row.
    OptionGroup &options(const QString &name, const QString &caption, const QStringList &options,
                         Binding binding = {}, Qt::Orientation orientation = Qt::Horizontal);
    void note(const QString &text);

    /// Any control, with a caption to its left.
    template <typename Widget>
    Widget &add(const QString &caption, Widget *widget)
    {
        addCell(caption, widget);
        return *widget;
    }

    /// Any control, on a row of its own.
    template <typename Widget>
    Widget &add(Widget *widget)
    {
        addRow({widget});
        return *widget;
    }

    /// Any control, such as a preview, to the left of those that follow, until columns() is called.
    template <typename Widget>
    Widget &addBeside(Widget *widget)
    {
        startGrid(1, widget);
        return *widget;
    }

    /// Controls that share a row equally.
    void addRow(const QList<QWidget *> &widgets);
    /// A small control at the right end of the title.
    void addToTitle(QWidget *widget);

private:
    void startGrid(int columns, QWidget *beside);
    void addCell(const QString &caption, QWidget *widget);
    void endRow();

    QBoxLayout *m_layout;
    QBoxLayout *m_titleRow;
    QGridLayout *m_grid = nullptr;
    int m_columns = 1;
    int m_row = 0;
    int m_column = 0;
};

} // namespace kiv
