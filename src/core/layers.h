#pragma once

#include "core/workingset.h"

namespace kiv {

/// One of the three kinds of picture that the game shows behind or in front of its menus.
struct LayerKind {
    const char *table;
    const char *word; ///< what field and file names call this kind
    bool hasDefault;  ///< the first record belongs to no menu and cannot be deleted

    QString pathField() const { return word + QString("路径"); }
    QString stemField() const { return QString("资源_") + word; }
};

inline constexpr LayerKind backgroundLayers{"kiv_bg", "背景", true};
inline constexpr LayerKind particleLayers{"kiv_particles", "粒子", true};
inline constexpr LayerKind circleLayers{"kiv_circle", "魔法圈", false};

/// The menu of a layer that names its scene by a key of its own.
inline constexpr auto customMenu = "自定义";

/// A layer table, and the picture files that are named after its records.
class Layers
{
public:
    Layers(WorkingSet &workingSet, LayerKind kind);

    Table &table() const { return m_table; }
    bool isDefault(const Record &layer) const;
    /// The layers that share the menu of `layer`, from the back to the front.
    QList<Record> stackOf(const Record &layer) const;

    /// Adds a layer with a free number and makes it the current one.
    void add() const;
    /// Deletes a layer and its picture. The next one becomes current or, if there is none, the last.
    void remove(const Record &layer) const;
    /// Moves a layer to another menu. Its picture keeps its name until renamePicture().
    static void setMenu(const Record &layer, const QString &menu);

    /// The stored path of the layer's picture; empty if none was picked.
    QString picture(const Record &layer) const { return layer.trimmed(m_kind.pathField()); }
    bool hasPicture(const Record &layer) const;
    /// Writes the layer's picture file, and only then stores its name along with `alsoSet`.
    void setPicture(const Record &layer, const QByteArray &content, const FieldValues &alsoSet = {}) const;
    /// Names the picture after the layer's menu. After a Failure the record still names the old file.
    void renamePicture(const Record &layer) const;

private:
    QString stemFor(const Record &layer) const;
    FieldValues naming(const QString &stem) const;

    const ProgramFolder &m_folder;
    Table &m_table;
    LayerKind m_kind;
};

/// The stored path of the layer picture that is called `stem`.
QString layerPicture(const QString &stem);

} // namespace kiv
