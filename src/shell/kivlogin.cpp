#include "shell/kivlogin.h"

#include "controls/theme.h"
#include "controls/widgets.h"
#include "shell/brand.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kiv {

kivlogin::kivlogin(WorkingSet &workingSet) : Form(workingSet, "kivlogin", "KIV可视化编辑器项目管理")
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(logoAndVersion(folder()));
    column->addWidget(theme::heading("【" + workingSet.currentDesign() + "】"));
    column->addWidget(button("继续编辑", "继续编辑", [this] { emit hubWanted(); }));
    resizeAndCentre({400, 200});
}

} // namespace kiv
