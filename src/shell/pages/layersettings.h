#pragma once

#include "controls/picture.h"
#include "controls/settingsbox.h"
#include "shell/pages/layerpagedef.h"

namespace kiv {

class HelpBox;

/// The half of a layer page that shows and edits one layer: its menu, its picture and its numbers.
class LayerSettings : public QWidget
{
public:
    LayerSettings(const ProgramFolder &folder, const LayerPageDef &definition);

    /// Without a layer all the controls are empty and disabled.
    void showLayer(const std::optional<Record> &layer, bool isDefault);
    Picture &pictureBox() const { return *m_picture; }

    /// A box has written its field, if only with the 0 that replaces a refused value.
    Action stored;
    Action saveNeeded;
    std::function<void(const QString &menu)> menuChosen;

private:
    QWidget *makeMenuBox(const LayerPageDef &definition);
    QWidget *makeDefaultBox(const LayerPageDef::Options &options);
    QWidget *makePictureBox(const LayerPageDef &definition);
    QWidget *makeNumberBox(const LayerPageDef &definition);
    ComboBox *makeMenuList();
    void addOptions(SettingsBox &card, const LayerPageDef::Options &options);
    /// Makes `box` one that edits the field which its object name names.
    template <typename Box>
    Box &enrol(Box &box, const QString &hint, bool enablesSave = true);
    Binding bindingOf(const std::optional<Record> &layer, const QString &field) const;
    void explain(QWidget &control, const QString &hint);

    QString m_pathField;
    HelpBox *m_help;
    Picture *m_picture;
    TextBox *m_key = nullptr;
    QWidget *m_menuBox = nullptr;
    QWidget *m_defaultBox = nullptr;
    QList<QWidget *> m_fixedForDefault;
    QList<std::pair<BoundBox *, QString>> m_fields;
};

} // namespace kiv
