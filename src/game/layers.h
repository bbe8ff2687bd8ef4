#pragma once

#include "stage.h"

namespace game {

/// The backgrounds, particles and magic circles of one menu, as they stand when it opens.
class Layers
{
public:
    Layers(const Variables &plugins, const QString &menu, const QString &sceneType);

    /// Begins with what every menu has: the map or black, the default background, the default particles.
    void drawBehind(Stage &stage) const;
    void drawInFront(Stage &stage) const { drawLevel(stage, 1); }

private:
    struct Layer {
        Variables settings;
        void (*paint)(Stage &, const QImage &, const Variables &);

        void draw(Stage &stage) const;
    };

    void drawLevel(Stage &stage, int level) const;

    Variables m_plugins;
    QList<Layer> m_layers; ///< back to front
};

} // namespace game
