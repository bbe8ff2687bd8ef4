#pragma once

#include "controls/recordgrid.h"
#include "shell/pages/layerpagedef.h"

class QPushButton;

namespace kiv {

class LayerSettings;

/// The page on which the records of one layer table are listed, added, edited and deleted.
class LayerPage : public QWidget
{
public:
    LayerPage(WorkingSet &workingSet, LayerPageDef definition);

    /// Shows the table's current record. The order list stays as it is.
    void showCurrent();
    /// Takes a new snapshot of the layers that share the shown one's menu.
    void buildOrderList();
    void enableSave();
    /// What a right-click on the picture does with the shown layer.
    void onPreview(RecordGrid::Chosen preview);

private:
    QWidget *makeLists();
    void choose(const std::optional<Record> &layer);
    void chooseNumberOf(const Record &listed);
    void chooseMenu(const QString &menu);
    void pickPicture();
    void add();
    void remove();
    void save();

    WorkingSet &m_workingSet;
    LayerPageDef m_definition;
    Layers m_layers;
    /// While there is none, every control that needs one is disabled.
    std::optional<Record> m_shown;
    LayerSettings *m_settings;
    RecordGrid *m_list = nullptr;
    RecordGrid *m_order = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace kiv
