/*
 * Collects the decorative layers that belong to one menu and paints them around its screen. The
 * constructor filters and sorts them once. drawBehind and drawInFront then paint those of level 0
 * and level 1, before and after the scene. Each layer carries its settings and a paint function,
 * and Layer::draw prepares the painter for that function.
 */
#include "layers.h"

#include <QRandomGenerator>

#include <cmath>

namespace game {
namespace {

constexpr int mostLayers = 100;
constexpr int mostParticles = 255;

void paintBackground(Stage &stage, const QImage &image, const Variables &layer)
{
    // The image becomes a texture brush, which repeats over the whole stage; moving the brush's
    // origin shifts the pattern without leaving a gap.
    stage.painter().setBrushOrigin(layer.point("x", "y"));
    stage.painter().fillRect(stage.rect(), image);
}

void paintParticles(Stage &stage, const QImage &image, const Variables &layer)
{
    // Each layer is scattered in its own way, but alike at every start.
    QRandomGenerator random(quint32(qHash(layer.text("src_img"), 0)));
    // Subtracting the image's centre puts the middle of a particle, not its corner, on the random
    // place.
    const QPoint offset = layer.point("x", "y") - image.rect().center();
    for (int left = std::min(layer.number("count"), mostParticles); left > 0; --left) {
        // The braces fix the order of the two draws, x before y. In plain parentheses the order
        // would be unspecified and the scatter could differ between compilers.
        const QPoint place{random.bounded(stage.rect().width()), random.bounded(stage.rect().height())};
        stage.painter().drawImage(place + offset, image);
    }
}

void paintCircle(Stage &stage, const QImage &image, const Variables &layer)
{
    const double skewX = layer.real("skew_x");
    const double skewY = layer.real("skew_y");
    const QPoint centre = layer.point("x", "y");
    // With both skews at 0 this merely moves the origin to the centre. A skew_x of 0.5 shifts a
    // point sideways by 0.48 of its y and shrinks that y to 0.88. The scale acts before the tilt.
    QTransform tilt(std::cos(skewY), std::sin(skewY), std::sin(skewX), std::cos(skewX), centre.x(),
                    centre.y());
    stage.painter().setTransform(tilt.scale(layer.real("scale_x"), layer.real("scale_y")));
    stage.painter().drawImage(-image.width() / 2, -image.height() / 2, image);
}

/// Stands for the map on which the player opened the menu.
void drawMeadow(Stage &stage)
{
    QLinearGradient meadow(stage.rect().topLeft(), stage.rect().bottomLeft());
    meadow.setStops({{0, QColor(74, 112, 84)}, {1, QColor(34, 64, 52)}});
    stage.painter().fillRect(stage.rect(), meadow);
}

} // namespace

Layers::Layers(const Variables &plugins, const QString &menu, const QString &sceneType) : m_plugins(plugins)
{
    for (const auto &[list, paint] : {std::pair{"backgrounds", &paintBackground},
                                      {"circles", &paintCircle},
                                      {"particles", &paintParticles}}) {
        for (const Variables &layer : plugins.records(list)) {
            const QString owner = layer.text("menu");
            // An owner of "自定义" means that the layer names its scene by key; otherwise the owner
            // is the menu's own name.
            const bool belongs = owner == "自定义" ? layer.text("menu_key") == sceneType : owner == menu;
            // The limit counts layers in the order they are found, before sorting, so it does not
            // favour a low or high zIndex.
            if (belongs && m_layers.size() < mostLayers)
                m_layers.append({layer, paint});
        }
    }
    // The sort must be stable: at equal zIndex, backgrounds stay beneath circles and circles
    // beneath particles.
    std::ranges::stable_sort(m_layers, {},
                             [](const Layer &layer) { return layer.settings.number("zIndex"); });
}

void Layers::drawBehind(Stage &stage) const
{
    if (m_plugins.isOn("backgrounds_bottom_visible"))
        drawMeadow(stage);
    Layer{m_plugins.in("backgrounds_def."), paintBackground}.draw(stage);
    Layer{m_plugins.in("particles_def."), paintParticles}.draw(stage);
    drawLevel(stage, 0);
}

void Layers::drawLevel(Stage &stage, int level) const
{
    for (const Layer &layer : m_layers) {
        if (layer.settings.number("menu_index") == level)
            layer.draw(stage);
    }
}

void Layers::Layer::draw(Stage &stage) const
{
    const QImage image = stage.load("menus/" + settings.text("src_img"));
    if (image.isNull())
        return;

    QPainter &painter = stage.painter();
    // Opacity, blending, brush origin and transform all change below; restore() undoes them so
    // that the next drawing starts clean.
    painter.save();
    painter.setOpacity(settings.real("opacity") / 255);
    if (settings.number("blendMode") == 1)
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
    paint(stage, image, settings);
    painter.restore();
}

} // namespace game
