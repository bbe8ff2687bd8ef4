/*
 * Reads out the place and size of one element, holds the layout lock and shows help. The name and
 * the numbers arrive by separate calls, and together they decide on what the keys act: showName()
 * sets or drops the element, showNumbers() notes whether there is a size, and currentElement()
 * gives the element only if both are there. A caller that changes the one must therefore see to
 * the other.
 */
#include "editors/frame/statusbar.h"

#include "controls/helpbox.h"
#include "controls/theme.h"
#include "controls/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

namespace kiv {
namespace {

QLineEdit *readout(const QString &name, const QString &text, int width)
{
    auto *box = named(name, new QLineEdit(text));
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFixedSize(width, 24);
    box->setTextMargins(3, 0, 3, 0);
    makeDisplayOnly(box);
    return box;
}

/// A drag rewrites the read-outs at every step, and most of them have not changed.
void display(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QWidget(parent),
      m_x(readout("Text1", "0", 54)),
      m_y(readout("Text2", "0", 54)),
      m_name(readout("Text3", {}, 160)),
      m_width(readout("Text4", "0", 54)),
      m_height(readout("Text5", "0", 54)),
      m_lock(named("Check1", new QCheckBox("锁定布局"))),
      m_help(new HelpBox)
{
    setObjectName("pf2");
    setFixedHeight(64);
    m_lock->setChecked(true);
    m_lock->setFocusPolicy(Qt::NoFocus);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    const auto place = [grid](int row, int column, const QString &label, const QString &caption,
                              QWidget *box) {
        // Each pair takes two grid columns: `column` 1 puts the caption into 2 and its box into 3.
        grid->addWidget(named(label, new QLabel(caption)), row, 2 * column, Qt::AlignRight);
        grid->addWidget(box, row, 2 * column + 1);
        box->setAccessibleName(caption);
    };
    place(0, 0, "Label1", "X坐标:", m_x);
    place(1, 0, "Label2", "Y坐标:", m_y);
    place(0, 1, "Label4", "宽度:", m_width);
    place(1, 1, "Label5", "高度:", m_height);
    place(0, 2, "Label3", "当前组件:", m_name);
    // Column 5 is that of the name box, so the lock stands right below it.
    grid->addWidget(m_lock, 1, 5);

    auto *page = named("Page1", new QWidget);
    QPalette colours;
    colours.setColor(QPalette::Window, theme::card);
    setPalette(colours);
    setAutoFillBackground(true);
    m_layout = new QHBoxLayout(page);
    m_layout->setContentsMargins(10, 4, 10, 4);
    m_layout->addLayout(grid);
    m_layout->addSpacing(6);
    m_layout->addWidget(named("Label6", new QLabel("帮助信息:")));
    m_layout->addWidget(m_help, 1);
    m_help->setFrameShape(QFrame::NoFrame);
    // With its size hints ignored, a long help text cannot widen the bar; the box takes the width
    // that is left.
    m_help->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(page);
}

bool StatusBar::isLocked() const
{
    return m_lock->isChecked();
}

void StatusBar::showName(Element &element)
{
    display(m_name, element.name());
    // Held in a QPointer, which turns null when the element is deleted.
    m_element = &element;
}

void StatusBar::showName(const QString &name)
{
    display(m_name, name);
    m_element = nullptr;
}

void StatusBar::showNumbers(QPoint xy, QSize size)
{
    display(m_x, QString::number(xy.x()));
    display(m_y, QString::number(xy.y()));
    display(m_width, QString::number(size.width()));
    display(m_height, QString::number(size.height()));
    // isNull() is true only if both sides are 0: 0 by 48 still counts as a size.
    m_hasSize = !size.isNull();
}

void StatusBar::clearReadout()
{
    showName(QString());
    showNumbers({}, {0, 0});
}

void StatusBar::showHint(const QString &hint)
{
    // The height stays; with the dash for a name, the keys have nothing to act on all the same.
    showName("-");
    showNumbers({}, {0, m_height->text().toInt()});
    m_help->showHint(hint);
}

void StatusBar::clearHint()
{
    m_help->clear();
}

void StatusBar::addControl(QWidget *control)
{
    // The help caption and the help box are the last two items. With the four that the constructor
    // adds, the first control goes to index 2 and the next to 3, so controls stand in the order of
    // the calls.
    m_layout->insertWidget(m_layout->count() - 2, control);
}

} // namespace kiv
