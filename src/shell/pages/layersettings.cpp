/*
 * Builds the controls that edit one layer and ties them to that layer's record. During
 * construction the make functions enrol each editable box in m_fields under its object name;
 * showLayer then walks that list and gives each box a new Binding to the chosen record. A binding
 * writes the field and calls stored, while an edit calls saveNeeded if the box was enrolled for
 * it. These callbacks and menuChosen are called without a check, so the owner sets them before
 * anybody can edit.
 */
#include "shell/pages/layersettings.h"

#include "controls/helpbox.h"

#include <QBoxLayout>

namespace kiv {

// The help box and the picture are made in the initialiser list because the make functions called
// in the body already use them. The help box still ends up at the bottom, as the layout receives
// it last.
LayerSettings::LayerSettings(const ProgramFolder &folder, const LayerPageDef &definition)
    : m_pathField(definition.kind.pathField()),
      m_help(new HelpBox(this)),
      m_picture(named("Image1", new Picture(folder, Picture::Fit::Preview, this)))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(m_menuBox = makeMenuBox(definition));
    if (definition.defaultOptions) {
        column->addWidget(m_defaultBox = makeDefaultBox(*definition.defaultOptions));
        // Nothing below them moves when one takes the other's place.
        m_defaultBox->setFixedHeight(m_menuBox->sizeHint().height());
    }
    // The only row with a stretch factor, so the picture takes the height that the others leave.
    column->addWidget(makePictureBox(definition), 1);
    column->addWidget(makeNumberBox(definition));
    m_help->setFixedHeight(44);
    column->addWidget(m_help);
}

// Disabling the whole widget overrules its children, yet each child keeps its own flag. A box
// locked for the default layer therefore stays locked when the widget is enabled.
void LayerSettings::showLayer(const std::optional<Record> &layer, bool isDefault)
{
    setEnabled(layer.has_value());
    for (QWidget *control : std::as_const(m_fixedForDefault))
        control->setEnabled(!isDefault);
    if (m_defaultBox) {
        m_menuBox->setHidden(isDefault);
        m_defaultBox->setHidden(!isDefault);
    }
    for (const auto &[box, field] : std::as_const(m_fields))
        box->bind(bindingOf(layer, field));
    m_picture->setPath(layer ? layer->trimmed(m_pathField) : QString());
}

// The field is read from the object name at this moment, so the box must be named first. Only a
// raw pointer is kept, so the box has to live as long as this widget is used.
template <typename Box>
Box &LayerSettings::enrol(Box &box, const QString &hint, bool enablesSave)
{
    m_fields.emplace_back(&box, box.objectName());
    if (enablesSave)
        box.onEdit([this] { saveNeeded(); });
    explain(box, hint);
    return box;
}

// Both lambdas copy the layer and the field, because the binding outlives the call to showLayer.
// Writing needs a layer; without one showLayer has disabled the boxes.
Binding LayerSettings::bindingOf(const std::optional<Record> &layer, const QString &field) const
{
    return {.read = [layer, field] { return layer ? layer->value(field) : QVariant(); },
            .write =
                [this, layer, field](const QVariant &value) {
                    layer->set(field, value);
                    stored();
                }};
}

void LayerSettings::explain(QWidget &control, const QString &hint)
{
    m_help->explain(&control, hint);
    onLeave(&control, [this] { m_help->showHint({}); });
}

// The menu's text box is read-only because the name is picked in the list beside it. The list does
// not write the field itself but reports the name through menuChosen.
QWidget *LayerSettings::makeMenuBox(const LayerPageDef &definition)
{
    auto *card = new SettingsBox("Container1", "菜单");
    auto *row = new QHBoxLayout(&card->add("所属菜单:", new QWidget));
    row->setContentsMargins({});
    TextBox &menu = enrol(*named("所属菜单", new TextBox), definition.menuHint);
    menu.setReadOnly(true);
    row->addWidget(&menu, 1);
    row->addWidget(makeMenuList(), 1);

    m_key =
        &enrol(card->text("自定义关键字", definition.keyCaption),
               "设置所属菜单为自定义时，将根据此关键字找到对应的菜单。前缀为Scene_，比如：Scene_Synthesis。",
               definition.keyEnablesSave);
    // Locked until customMenu is picked in the list; picking another menu locks it again.
    m_key->setEnabled(false);
    return card;
}

ComboBox *LayerSettings::makeMenuList()
{
    const QStringList menus{"主菜单", "道具", "技能",     "装备",     "状态",     "队形", "选项",
                            "保存",   "商店", "游戏结束", "敌人图鉴", "道具图鉴", "画廊", customMenu};
    ComboBox *list = dropDown("Combo1", menus, [this, menus](int index) {
        m_key->setEnabled(menus[index] == customMenu);
        menuChosen(menus[index]);
    });
    // Lets the list open with its 14 entries in view at once.
    list->setMaxVisibleItems(list->count());
    list->setCurrentIndex(-1);
    m_fixedForDefault.append(list);
    return list;
}

QWidget *LayerSettings::makeDefaultBox(const LayerPageDef::Options &options)
{
    auto *card = new SettingsBox("Container4", "底图");
    addOptions(*card, options);
    return card;
}

QWidget *LayerSettings::makePictureBox(const LayerPageDef &definition)
{
    m_picture->setCursor(Qt::PointingHandCursor);
    // Stops mouse events that the picture does not handle from passing on to its parent widgets.
    m_picture->setAttribute(Qt::WA_NoMousePropagation);
    explain(*m_picture, definition.pictureHint);
    TextBox &stem = enrol(*named(definition.kind.stemField(), new TextBox), {}, definition.stemEnablesSave);

    auto *card = named("Container2", new Card);
    auto *column = new QVBoxLayout(card);
    column->addWidget(m_picture, 1);
    column->addWidget(&stem);
    return card;
}

QWidget *LayerSettings::makeNumberBox(const LayerPageDef &definition)
{
    auto *card = new SettingsBox("Container3", "参数");
    card->columns(2);
    for (const auto &[caption, field, hint, decimals, limit] : definition.numbers) {
        NumberBox &box = enrol(card->number(field, caption, {}, decimals), hint);
        // Without a limit the box keeps its own range; opacity, for one, gets 0 to 255.
        if (limit)
            box.setRange(0, limit->highest, limit->message);
        // The default layer keeps its place in the stacking, so showLayer disables these two along
        // with the menu list.
        if (field == "菜单层级" || field == "图片层级")
            m_fixedForDefault.append(&box);
    }
    if (definition.options)
        addOptions(*card, *definition.options);
    return card;
}

void LayerSettings::addOptions(SettingsBox &card, const LayerPageDef::Options &options)
{
    // The group is named after its field before enrol reads that name.
    enrol(card.add(options.caption, named(options.field, new OptionGroup(options.choices))), options.hint);
}

} // namespace kiv
