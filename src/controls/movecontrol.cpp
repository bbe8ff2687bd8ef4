/*
 * Assembles movable controls for a canvas out of ordinary Qt widgets. A Placement becomes an
 * ElementDef, from which the Element base gets its dragging, and the constructors then add the
 * parts. Captions and cards are made passive so that a press on them drags the control. Controls
 * with parts finish through present, which restores the page's colours and makes the parts
 * visible.
 */
#include "controls/movecontrol.h"

#include "controls/boxes.h"
#include "controls/slotpicker.h"
#include "controls/theme.h"

#include <QBoxLayout>
#include <QPushButton>

namespace kiv {
namespace {

constexpr int rowHeight = 26;
constexpr int padding = 7;

ElementDef movable(const Placement &placement, Look look, Drag::Kind kind = Drag::Kind::Move)
{
    // Step and hover share one mode, so both ask the host for the same record. The locked mode
    // stays empty because a silent control never uses it.
    return {.name = placement.name,
            .look = std::move(look),
            .at = placement.at,
            .modes = {"普通-S", "普通-S"},
            .kind = kind,
            .grip = kind == Drag::Kind::Full ? 10 : 5,
            .silentWhileLocked = true};
}

/// Disables `part` without dimming it: a press on it drags the control that holds it.
template <typename Widget>
Widget *passive(const QString &name, Widget *part)
{
    QPalette colours;
    // Without a group, setColor sets the active colour for the disabled state too, which would
    // otherwise look grey.
    colours.setColor(QPalette::WindowText, part->palette().color(QPalette::Active, QPalette::WindowText));
    part->setPalette(colours);
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
    part->setEnabled(false);
    return named(name, part);
}

QLabel *addCaption(Element &control, const QString &name, QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    // The control takes ownership here. A reparented widget is hidden, so it appears only once it
    // is shown again.
    passive(name, label)->setParent(&control);
    label->resize(label->sizeHint().width(), rowHeight);
    return label;
}

/// Shows a finished control, in the colours of the page instead of those of the canvas.
void present(Element &control)
{
    // An empty palette drops the colours that applyLook has set, and the control inherits its
    // parent's again.
    control.setPalette({});
    for (QWidget *part : control.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        part->show();
}

/// Lays a card behind the parts of `control`, and returns the title at its top.
QLabel *addTitledCard(Element &control, const QString &caption)
{
    // The card must be made before the other parts, or it would cover them. It takes the control's
    // size as it is now.
    passive("Shape1", new Card(&control))->resize(control.size());
    QLabel *title = addCaption(control, "Label1", theme::title(caption));
    title->move(0, padding);
    return title;
}

void centreInParent(QWidget &part)
{
    part.move((part.parentWidget()->width() - part.width()) / 2, part.y());
}

QString familyOf(const QString &member)
{
    const QString stem = stemOf(member);
    // The stem "face_3" leaves "face_", to which slotFile adds a number. Without an underscore
    // indexOf gives -1, so nothing of the stem is kept.
    return folderOf(member) + '\\' + stem.left(stem.indexOf('_') + 1);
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
    centreInParent(*addTitledCard(*this, caption));
    present(*this);
}

pvk_lbtxt::pvk_lbtxt(const Placement &placement, const QString &caption, int boxWidth)
    : Element(movable(placement, {}), placement.host, placement.folder, &placement.container),
      m_caption(addCaption(*this, "label1", new QLabel(caption))),
      m_box(named("text1", new NumberBox(0, this)))
{
    constexpr int spareWidth = 20;
    m_box->resize(std::max(boxWidth, 0), rowHeight);
    // A caption of 60 and a box of 80 make the control 160 wide. The spare 20 lie to the right of
    // the box and belong to the control itself, so it can be grabbed there.
    resize(m_caption->width() + m_box->width() + spareWidth, rowHeight);
    cent();
    present(*this);
}

void pvk_lbtxt::cent()
{
    m_caption->move(0, 0);
    m_box->move(m_caption->width(), 0);
}

pvk_danxuan::pvk_danxuan(const Placement &placement, const QString &caption)
    : Element(movable(placement, {}), placement.host, placement.folder, &placement.container)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->addWidget(addCaption(*this, "Label1", new QLabel(caption)));
    row->addWidget(named("og1", new OptionGroup({"是", "否"})));
    present(*this);
    // A layout leaves hidden widgets out of its size hint, so this must come after present has
    // shown the parts.
    resize(row->sizeHint());
}

pvk_touxiang::pvk_touxiang(const Placement &placement, const QString &member, const QString &caption)
    : Element(movable(placement, container({240, 190})), placement.host, placement.folder,
              &placement.container),
      图片目录(familyOf(member)),
      m_title(addTitledCard(*this, caption)),
      m_picker(new SlotPicker(
          folder(), [this](int slot) { return slotFile(slot); }, Swap::ClassForm))
{
    // The title is the first label here, so the picker's own two move up by one.
    passive("Label3", m_picker->findChild<QLabel *>("Label2"));
    // This rename must come second, or two labels would bear the name Label2 when the other is
    // looked up.
    passive("Label2", m_picker->findChild<QLabel *>("Label1"));
    m_picker->findChild<QPushButton *>()->setFocusPolicy(Qt::NoFocus);
    m_picker->setMouseTracking(true); // or a hover over it would not reach the control
    // Without a member there is no picture family to choose from.
    m_picker->setEnabled(!member.isEmpty());
    m_picker->chosen = m_picker->stored = [this](int) { shuaxin(); };
    m_picker->setParent(this);
    // In the control of 240 by 190 this leaves 226 by 150 at (7, 33), below the title row.
    m_picker->setGeometry(rect().marginsRemoved({padding, padding + rowHeight, padding, padding}));

    cent();
    shuaxin();
    present(*this);
}

void pvk_touxiang::cent()
{
    centreInParent(*m_title);
}

void pvk_touxiang::shuaxin()
{
    m_picker->refresh();
    // The button works only while the chosen slot has a file, so this must run again after each
    // choice and each store.
    m_picker->findChild<QPushButton *>()->setEnabled(folder().hasFile(slotFile(m_picker->slot())));
}

QString pvk_touxiang::slotFile(int slot) const
{
    return 图片目录 + QString::number(slot) + ".png";
}

} // namespace kiv
