/*
 * Puts the logo and the application's version into one row that is exactly as large as its
 * contents.
 */
#include "shell/brand.h"

#include "controls/picture.h"
#include "controls/theme.h"
#include "controls/widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace kiv {

QWidget *logoAndVersion(const ProgramFolder &folder, int height)
{
    auto *logo = named("logo", new Picture(folder, Picture::Fit::Stretched));
    logo->setPath("logo.png");
    // The path must be set first, as the size comes from the loaded image. An image of 440 by 100
    // at height 56 is limited by the width of 220 and becomes 220 by 50.
    logo->setFixedSize(logo->image().size().scaled(220, height, Qt::KeepAspectRatio));

    QLabel *version = named("version", theme::note("版本 " + QCoreApplication::applicationVersion()));
    version->setWordWrap(false);

    auto *brand = new QWidget;
    auto *row = new QHBoxLayout(brand);
    row->setContentsMargins({});
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addWidget(logo);
    row->addWidget(version, 0, Qt::AlignBottom);
    return brand;
}

} // namespace kiv
