#pragma once

#include "controls/element.h"
#include "controls/form.h"
#include "controls/widgets.h"

namespace kiv {

/// A panel of the game's size that takes over the hub to show a picture 1:1.
class LayerPreview : public Picture
{
protected:
    LayerPreview(Form &hub, const QString &name);

    void showOnHub(const QString &picture, const QString &caption = {});
    /// `816X624`
    QString resolutionText() const;

    Form &m_hub;
};

/// Shows a background until it is clicked.
class BackgroundPreview : public LayerPreview
{
public:
    explicit BackgroundPreview(Form &hub);

    void open(const Record &layer);
};

/// Shows a magic circle over the default background, where it is dragged into place.
class CirclePreview : public LayerPreview, private ElementHost
{
public:
    explicit CirclePreview(Form &hub);

    void open(const Record &layer);

    /// The circle's place has been stored.
    Action placed;
    Action closed;

private:
    bool isLocked() const override { return false; }
    void 记录位置(Element &circle, const QString &zblx) override;

    Element *m_circle;
    std::optional<Record> m_layer;
};

} // namespace kiv
