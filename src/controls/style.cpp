/*
 * Fits Fusion's drawing and behaviour to the dark theme. Qt calls the public overrides; they
 * settle a few cases themselves and hand the rest to QProxyStyle, which passes them to Fusion.
 * Where only a colour is unsuitable, an override copies the style option, recolours the copy's
 * palette and lets Fusion draw from it, so the widget's own palette is never touched. Check boxes
 * and radio buttons take a further step through drawIndicator.
 */
#include "controls/style.h"

#include "controls/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace kiv {
namespace {

/// Fusion derives the ground of tabs and their pages from the buttons' colour, which is too light for it.
template <typename Option>
Option onDarkGround(Option option)
{
    // Without a colour group, setColor changes the active, inactive and disabled colours alike.
    // The template keeps the option's full type; a copy made as a plain QStyleOption would lose
    // the tab or frame fields that Fusion reads.
    option.palette.setColor(QPalette::Button, theme::field);
    return option;
}

/// A message box's icon, large enough for any display scale.
QIcon badge(const QString &sign, const QColor &ground, const QColor &ink)
{
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QFont letters;
    letters.setPixelSize(92);
    letters.setBold(true);
    QPainterPath outline;
    outline.addText({}, letters, sign);
    // Centres the sign by the box of its outline, not by font metrics, which count empty space
    // around the letter. If that box is centred at (20, -33), the sign moves by (44, 97) to the
    // picture's centre at (64, 64).
    outline.translate(QRectF(picture.rect()).center() - outline.boundingRect().center());

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawEllipse(picture.rect());
    painter.fillPath(outline, ink);
    // The painter object lives until the function returns, so painting is ended by hand before the
    // pixmap becomes an icon.
    painter.end();
    return picture;
}

} // namespace

int Style::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                     QStyleHintReturn *result) const
{
    switch (hint) {
    case SH_ComboBox_Popup:             // a long list would cover the screen from top to bottom
    case SH_TabBar_AllowWheelScrolling: // a passing wheel would turn the page
    case SH_EtchDisabledText:           // it blurs light letters
    case SH_DialogButtonBox_ButtonsHaveIcons:
        // Zero answers "no" to these hints, whatever the widget.
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    switch (icon) {
    case SP_MessageBoxInformation:
        return badge("i", theme::primary, Qt::white);
    case SP_MessageBoxQuestion:
        return badge("?", theme::primary, Qt::white);
    case SP_MessageBoxWarning:
        return badge("!", theme::accent, theme::field);
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                        const QWidget *widget) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    // The option's type decides here, not the element, so a tab's shape and its label are both
    // covered. The cast gives null for other options and for a null one, which then go to Fusion
    // unchanged.
    if (!tab)
        return QProxyStyle::drawControl(element, option, painter, widget);
    const auto darker = onDarkGround(*tab);
    QProxyStyle::drawControl(element, &darker, painter, widget);
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (const auto *page = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option)) {
        const auto darker = onDarkGround(*page);
        QProxyStyle::drawPrimitive(element, &darker, painter, widget);
    } else if (button && (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton)) {
        drawIndicator(element, *button, painter, widget);
    } else if (element == PE_PanelMenu) {
        // Fusion's outline is lost on a dark form.
        painter->fillRect(option->rect, theme::button);
        // The smaller fill leaves a one-pixel frame of the first colour: in a 100 by 80 menu it
        // covers 98 by 78 pixels.
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), theme::field);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

/// Fusion would draw check boxes and options dimly on our dark grey.
void Style::drawIndicator(PrimitiveElement element, const QStyleOptionButton &button, QPainter *painter,
                          const QWidget *widget) const
{
    QStyleOptionButton lighter(button);
    lighter.palette.setColor(QPalette::Window, theme::faintText);
    QProxyStyle::drawPrimitive(element, &lighter, painter, widget);
    // testFlags wants both flags at once. A chosen but disabled radio button therefore keeps
    // Fusion's own dot, and one that is off gets none.
    if (element != PE_IndicatorRadioButton || !button.state.testFlags(State_On | State_Enabled))
        return;

    constexpr qreal radius = 3.5;
    // The painter belongs to the caller, who must get back its pen, brush and render hints.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(theme::accent);
    // QRect::center() rounds down to a whole pixel: a 14 pixel wide box at 0 gives 6, though its
    // middle is 7. Adding 1 puts the dot in the middle.
    painter->drawEllipse(QPointF(button.rect.center()) + QPointF(1, 1), radius, radius);
    painter->restore();
}

} // namespace kiv
