/*
 * Prepares the look and language of the whole process. setUpApplication() sets name and version,
 * then locale and translation, and last the style, the palette from darkPalette() and the font.
 * The QApplication has to exist already, as it becomes the translator's parent.
 */
#include "controls/application.h"

#include "controls/style.h"
#include "controls/theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace kiv {
namespace {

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
        // Without a group the colour goes to all groups, so the disabled shade has to be set after
        // it.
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
    // installTranslator() takes no ownership; the parent keeps the translator alive after this
    // function returns.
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
