#include "editors/item/listeditor.h"

#include "controls/dialogs.h"
#include "controls/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kiv::item {

ListEditor::ListEditor(CategoryList list, int number, const QString &caption, QWidget *helpIcon)
    : m_list(std::move(list)),
      m_box(named(QString("Edit%1").arg(number), new QPlainTextEdit(m_list.text()))),
      m_save(button(QString("Command%1").arg(number), "保存类型", [this] { save(); }))
{
    m_box->setAccessibleName(caption);
    m_box->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_box->setFixedHeight(170);
    m_save->setEnabled(false);
    connect(m_box, &QPlainTextEdit::textChanged, this, [this] { m_save->setEnabled(true); });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setVerticalSpacing(4);
    layout->addWidget(new QLabel(caption), 0, 0);
    layout->addWidget(helpIcon, 0, 1);
    layout->addWidget(m_box, 1, 0, 1, 2);
    layout->addWidget(m_save, 2, 0, 1, 2);
}

QString ListEditor::draft() const
{
    return m_box->toPlainText();
}

void ListEditor::dropLine(const QString &name)
{
    if (const auto rest = listWithout(draft(), name)) {
        const QSignalBlocker blocker(m_box);
        m_box->setPlainText(*rest);
    }
}

void ListEditor::save()
{
    if (!m_list.save(draft()))
        return tell(this, "你输入了未添加的物品类型！请检查后重试！");
    tell(this, "物品类型列表成功保存！\n" + m_list.arrayText());
    m_save->setEnabled(false);
}

} // namespace kiv::item
