#pragma once

#include "controls/element.h"

// Controls from which a settings page is put together at run time. The user places them like any element;
// while the layout is locked they ignore the pointer. What is typed or chosen in them is not stored.

namespace kiv {

class SlotPicker;

/// Who a new control is, and where it goes.
struct Placement {
    QString name;
    ElementHost &host;
    const ProgramFolder &folder;
    QWidget &container;
    QPoint at;
};

/// A title, which can also be resized.
class pvk_label : public Element
{
    Q_OBJECT

public:
    explicit pvk_label(const Placement &placement);
};

/// A title on a panel.
class pvk_topt : public Element
{
    Q_OBJECT

public:
    explicit pvk_topt(const Placement &placement, const QString &caption = "自定义物品类型");
};

/// A caption with a number box right after it.
class pvk_lbtxt : public Element
{
    Q_OBJECT

public:
    explicit pvk_lbtxt(const Placement &placement, const QString &caption = "标签模板：", int boxWidth = 80);

    /// Puts the caption at the left edge and the box right after it.
    void cent();

private:
    QLabel *m_caption;
    QWidget *m_box;
};

/// A caption with the options "是" and "否".
class pvk_danxuan : public Element
{
    Q_OBJECT

public:
    explicit pvk_danxuan(const Placement &placement, const QString &caption = "启用缩放效果:");
};

/// A slot picker with a title.
class pvk_touxiang : public Element
{
    Q_OBJECT

public:
    /// `member` is the stored path of any picture of the family, whose names agree up to their first "_".
    /// Without one the picker is disabled.
    pvk_touxiang(const Placement &placement, const QString &member, const QString &caption = "标题");

    /// Centres the title.
    void cent();
    /// Shows the chosen slot as its file is now. An empty one cannot be deleted.
    void shuaxin();

private:
    QString slotFile(int slot) const;

    /// What the paths of the family's pictures begin with.
    const QString 图片目录;
    QLabel *m_title;
    SlotPicker *m_picker;
};

} // namespace kiv
