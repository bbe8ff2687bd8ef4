#pragma once

#include <QProxyStyle>
#include <QStyleOption>

namespace kiv {

/// Fusion, changed where it does not suit our dark palette or would get in the user's way.
class Style : public QProxyStyle
{
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *result) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    void drawIndicator(PrimitiveElement element, const QStyleOptionButton &button, QPainter *painter,
                       const QWidget *widget) const;
};

} // namespace kiv
