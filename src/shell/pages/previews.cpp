/*
 * Shows a layer's picture on a black panel that takes over the hub until a click ends it.
 * showOnHub loads the picture, sizes the panel and starts the takeover; the click handlers call
 * endShowAlone. The background preview only displays, while the circle preview keeps the layer's
 * record and writes each reported position back to it.
 */
#include "shell/pages/previews.h"

#include "core/layers.h"

namespace kiv {

LayerPreview::LayerPreview(Form &hub, const QString &name)
    : Picture(hub.folder(), Fit::Natural, &hub), m_hub(hub)
{
    setObjectName(name);
    QPalette colours;
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    hide();
}

void LayerPreview::showOnHub(const QString &picture, const QString &caption)
{
    // A click is the only way out, so even a half-typed resolution must leave something to click on.
    constexpr QSize smallest(160, 120);
    setPath(picture);
    // expandedTo takes the larger value for each side, so 50x600 becomes 160x600.
    resize(shownPartOf(m_hub.workingSet().resolution()).expandedTo(smallest));
    m_hub.showAlone(*this, caption);
}

QString LayerPreview::resolutionText() const
{
    const QSize resolution = m_hub.workingSet().resolution();
    return QString("%1X%2").arg(resolution.width()).arg(resolution.height());
}

BackgroundPreview::BackgroundPreview(Form &hub) : LayerPreview(hub, "cr背景")
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        onClick(
            this, [this] { m_hub.endShowAlone(); }, button);
}

void BackgroundPreview::open(const Record &layer)
{
    showOnHub(layer.trimmed(backgroundLayers.pathField()),
              "背景预览（左键或右键单击退出）  分辨率【" + resolutionText() + "】");
}

CirclePreview::CirclePreview(Form &hub)
    : LayerPreview(hub, "cr魔法圈"),
      m_circle(new Element({.name = "魔法圈", .modes = {"中点", "中点"}}, *this, folder(), this))
{
    const Action leave = [this] {
        m_hub.endShowAlone();
        closed();
    };
    onClick(this, leave, Qt::RightButton);
    // The circle covers part of the panel, so it needs the exit handler as well. The left button
    // is left free for dragging.
    onClick(m_circle, leave, Qt::RightButton);
}

void CirclePreview::open(const Record &layer)
{
    // Set before the circle is touched, because 记录位置 dereferences it without a check.
    m_layer = layer;
    m_circle->setPath(layer.trimmed(circleLayers.pathField()));
    m_circle->move(layer.integer("魔法圈x"), layer.integer("魔法圈y"));
    m_circle->setHidden(m_circle->image().isNull());
    showOnHub(layerPicture("多层背景_默认背景_0"));
}

// Stores both the corner, from which open() restores the circle, and the centre. The halves are
// whole numbers: a circle at x 100 that is 51 wide has its centre at 125.
void CirclePreview::记录位置(Element &circle, const QString &)
{
    const int centreX = circle.x() + circle.width() / 2;
    const int centreY = circle.y() + circle.height() / 2;
    m_layer->set({{"魔法圈x", circle.x()},
                  {"魔法圈y", circle.y()},
                  {"平移_魔法圈x", centreX},
                  {"平移_魔法圈y", centreY}});
    m_hub.setWindowTitle("魔法圈预览（左键拖动魔法圈，右键单击退出)  分辨率：【" + resolutionText() + "】" +
                         QString(" 坐标X：【%1】 坐标Y：【%2】").arg(centreX).arg(centreY));
    placed();
}

} // namespace kiv
