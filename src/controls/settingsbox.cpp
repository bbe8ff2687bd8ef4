/*
 * Builds a card of settings from a title row and a stack of grids. Each setting takes two grid
 * columns, one for the caption and one for the control, and m_row and m_column mark the next free
 * cell. Cells fill a row from left to right; addRow() first closes a row that is partly filled.
 * columns() and addBeside() start a new grid under the last.
 */
#include "controls/settingsbox.h"

#include "controls/theme.h"

#include <QGridLayout>
#include <QLabel>

namespace kiv {
namespace {

template <typename Box>
Box *boundTo(Binding binding, const QString &name, Box *box)
{
    // The box has no parent yet, so `owned` deletes it if bind() throws. On success the caller
    // takes it over and puts it in a layout.
    std::unique_ptr<Box> owned(named(name, box));
    owned->bind(std::move(binding));
    return owned.release();
}

} // namespace

SettingsBox::SettingsBox(const QString &name, const QString &title, QWidget *parent)
    : Card(parent), m_layout(new QVBoxLayout(this)), m_titleRow(new QHBoxLayout)
{
    setObjectName(name);
    setAccessibleName(title);
    m_titleRow->addWidget(theme::title(title), 1);
    m_layout->setContentsMargins(10, 6, 10, 9);
    m_layout->setSpacing(4);
    m_layout->addLayout(m_titleRow);
    // This stretch stays the last item and keeps the settings at the top; startGrid() inserts each
    // grid just before it.
    m_layout->addStretch();
    columns(1);
}

SettingsBox &SettingsBox::columns(int count)
{
    startGrid(count, nullptr);
    return *this;
}

void SettingsBox::startGrid(int columns, QWidget *beside)
{
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(4);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    if (beside)
        row->addWidget(beside, 0, Qt::AlignTop);
    row->addLayout(m_grid, 1);
    m_layout->insertLayout(m_layout->count() - 1, row);
    m_columns = columns;
    m_row = m_column = 0;
}

NumberBox &SettingsBox::number(const QString &name, const QString &caption, Binding binding, int decimals)
{
    return add(caption, boundTo(std::move(binding), name, new NumberBox(decimals)));
}

TextBox &SettingsBox::text(const QString &name, const QString &caption, Binding binding)
{
    return add(caption, boundTo(std::move(binding), name, new TextBox));
}

CheckBox &SettingsBox::check(const QString &name, const QString &caption, Binding binding)
{
    // The box carries its own caption, so the cell gets none and the box spans both grid columns.
    return add({}, boundTo(std::move(binding), name, new CheckBox(caption)));
}

OptionGroup &SettingsBox::options(const QString &name, const QString &caption, const QStringList &options,
                                  Binding binding, Qt::Orientation orientation)
{
    auto *group = boundTo(std::move(binding), name, new OptionGroup(options, orientation));
    return caption.isEmpty() ? add(group) : add(caption, group);
}

void SettingsBox::note(const QString &text)
{
    add(theme::note(text));
}

void SettingsBox::addRow(const QList<QWidget *> &widgets)
{
    endRow();
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    for (QWidget *widget : widgets)
        row->addWidget(widget, 1);
    // The row spans the whole grid: with two settings side by side that is four columns.
    m_grid->addLayout(row, m_row++, 0, 1, 2 * m_columns);
}

void SettingsBox::addToTitle(QWidget *widget)
{
    m_titleRow->addWidget(widget);
}

void SettingsBox::addCell(const QString &caption, QWidget *widget)
{
    // With m_column at 1, the caption goes to grid column 2 and the control to 3.
    const int column = 2 * m_column;
    if (caption.isEmpty()) {
        m_grid->addWidget(widget, m_row, column, 1, 2);
    } else {
        m_grid->addWidget(new QLabel(caption), m_row, column);
        m_grid->addWidget(widget, m_row, column + 1);
        widget->setAccessibleName(caption);
    }
    // Only the control's column stretches, so captions keep their natural width.
    m_grid->setColumnStretch(column + 1, 1);
    if (++m_column == m_columns)
        endRow();
}

void SettingsBox::endRow()
{
    // After a full row m_column is already 0, so a further call leaves no empty row.
    if (std::exchange(m_column, 0) > 0)
        ++m_row;
}

} // namespace kiv
