#include "controls/movecontrol.h"

#include "controls/boxes.h"
#include "controls/slotpicker.h"
#include "controls/theme.h"

#include <QBoxLayout>
#include <QPushButton>

namespace kiv {
namespace {

ElementDef movable(const Placement &placement, Look look, Drag::Kind kind = Drag::Kind::Move)
{
    return {.name = placement.name,
            .look = std::move(look),
            .at = placement.at,
            .modes = {"普通-S", "普通-S"},
            .kind = kind,
            .grip = kind == Drag::Kind::Full ? 10 : 5,
            .silentWhileLocked = true};
}

/// A press on `part` drags the control that holds it.
template <typename Widget>
Widget *passive(const QString &name, Widget *part)
{
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
    return named(name, part);
}

QLabel *captionLabel(const QString &name, QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    return passive(name, label);
}

/// Shows a finished control, in the colours of the page instead of those of the canvas.
void present(Element &control)
{
    control.setPalette({});
    for (QWidget *part : control.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        part->show();
}

/// Lays a card behind the parts of `control` and gives it a centred title. More parts go below that.
QBoxLayout *titledCard(Element &control, const QString &caption)
{
    passive("Shape1", new Card(&control))->resize(control.size());
    QLabel *title = captionLabel("Label1", theme::title(caption));
    title->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(&control);
    layout->addWidget(title);
    return layout;
}

} // namespace

pvk_label::pvk_label(const Placement &placement)
    : Element(movable(placement, label("标题模板", {120, 40}), Drag::Kind::Full), placement.host,
              placement.folder, &placement.container)
{
}

pvk_topt::pvk_topt(const Placement &placement, const QString &caption)
    : Element(movable(placement, container({280, 40})), placement.host, placement.folder,
              &placement.container)
{
    titledCard(*this, caption);
    present(*this);
}

pvk_lbtxt::pvk_lbtxt(const Placement &placement, const QString &caption, int boxWidth)
    : Element(movable(placement, {}), placement.host, placement.folder, &placement.container)
{
    constexpr int rowHeight = 26;
    constexpr int spareWidth = 20;
    QLabel *title = captionLabel("label1", new QLabel(caption, this));
    title->resize(title->sizeHint().width(), rowHeight);
    auto *box = named("text1", new NumberBox(0, this));
    box->setGeometry(title->width(), 0, std::max(boxWidth, 0), rowHeight);
    resize(title->width() + box->width() + spareWidth, rowHeight);
    present(*this);
}

pvk_danxuan::pvk_danxuan(const Placement &placement, const QString &caption)
    : Element(movable(placement, {}), placement.host, placement.folder, &placement.container)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->addWidget(captionLabel("Label1", new QLabel(caption)));
    row->addWidget(named("og1", new OptionGroup({"是", "否"})));
    present(*this);
    resize(row->sizeHint());
}

pvk_touxiang::pvk_touxiang(const Placement &placement, const QString &member, const QString &caption)
    : Element(movable(placement, container({240, 190})), placement.host, placement.folder,
              &placement.container)
{
    const QString stem = stemOf(member);
    const QString 图片目录 = folderOf(member) + '\\' + stem.left(stem.indexOf('_') + 1);
    const auto slotPath = [图片目录](int slot) { return 图片目录 + QString::number(slot) + ".png"; };

    auto *picker = new SlotPicker(folder(), slotPath, Swap::ClassForm);
    picker->setEnabled(!member.isEmpty());
    const auto shuaxin = [this, slotPath, remove = picker->findChild<QPushButton *>()](int slot) {
        remove->setEnabled(folder().hasFile(slotPath(slot)));
    };
    picker->chosen = picker->stored = shuaxin;
    shuaxin(picker->slot());

    titledCard(*this, caption)->addWidget(picker, 1);
    present(*this);
}

} // namespace kiv
