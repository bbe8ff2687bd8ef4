#include "controls/application.h"

#include "controls/theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

namespace kiv {
namespace {

/// Fusion derives the ground of tabs and their pages from the buttons' colour, which is too light for it.
template <typename Option>
Option onDarkGround(Option option)
{
    option.palette.setColor(QPalette::Button, theme::field);
    return option;
}

/// Fusion, but for check boxes and options, which it would draw dimly on our dark grey, for drop-down lists,
/// which would cover the screen from top to bottom, and for the ground of tabs.
class Style : public QProxyStyle
{
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *result) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        if (!tab)
            return QProxyStyle::drawControl(element, option, painter, widget);
        const auto darker = onDarkGround(*tab);
        QProxyStyle::drawControl(element, &darker, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (const auto *page = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option)) {
            const auto darker = onDarkGround(*page);
            return QProxyStyle::drawPrimitive(element, &darker, painter, widget);
        }
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (!button || (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);

        QStyleOptionButton lighter(*button);
        lighter.palette.setColor(QPalette::Window, theme::faintText);
        QProxyStyle::drawPrimitive(element, &lighter, painter, widget);
        if (element == PE_IndicatorRadioButton && button->state.testFlags(State_On | State_Enabled)) {
            constexpr qreal radius = 3.5;
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(theme::accent);
            painter->drawEllipse(QPointF(button->rect.center()) + QPointF(1, 1), radius, radius);
            painter->restore();
        }
    }
};

QPalette darkPalette()
{
    QPalette palette(theme::button, theme::window);
    palette.setColor(QPalette::Base, theme::field);
    palette.setColor(QPalette::AlternateBase, theme::window);
    palette.setColor(QPalette::Highlight, theme::primary);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, theme::faintText);
    palette.setColor(QPalette::Link, theme::accent);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, theme::text);
        palette.setColor(QPalette::Disabled, role, theme::faintText.darker(130));
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, theme::card);
    palette.setColor(QPalette::Disabled, QPalette::Base, theme::window);
    return palette;
}

} // namespace

void setUpApplication()
{
    QApplication::setApplicationName("KIV可视化编辑器");
    QApplication::setApplicationVersion(KIV_VERSION);
    // One form closes before the next one opens.
    QApplication::setQuitOnLastWindowClosed(false);

    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto *translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle(new Style);
    QApplication::setPalette(darkPalette());
    QFont font(QStringList{"Noto Sans CJK SC", "Microsoft YaHei UI"});
    font.setPixelSize(13);
    QApplication::setFont(font);
}

} // namespace kiv
