#include "shell/kivindex.h"

#include "controls/dialogs.h"
#include "controls/theme.h"
#include "controls/widgets.h"
#include "core/testrun.h"
#include "shell/brand.h"
#include "shell/pages/hubpages.h"
#include "shell/screenchooser.h"

#include <QBoxLayout>
#include <QPushButton>

namespace kiv {

kivindex::kivindex(WorkingSet &workingSet)
    : Form(workingSet, "kivindex", "KIV可视化编辑器  当前设计工程【" + workingSet.currentDesign() + "】")
{
    auto *header = new QHBoxLayout;
    header->addWidget(logoAndVersion(folder()));
    header->addStretch();
    header->addWidget(commandGroup());

    auto *body = new QHBoxLayout;
    body->addWidget(
        named("pf2", new ScreenChooser(folder(), [this](int index) { emit screenChosen(index); })));
    body->addWidget(new HubPages(*this), 1);

    // The layout belongs to a child, so that it has no say when a panel takes the window over.
    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 8, 12, 10);
    column->addLayout(header);
    column->addLayout(body, 1);
    content->setFixedSize(1220, 680);
    resizeAndCentre(content->size());
    setFocus();
}

QWidget *kivindex::commandGroup()
{
    const std::pair<QString, Action> commands[] = {
        {"进入测试", [this] { testRun(workingSet(), "data\\主菜单.json"); }},
        {"项目管理", [this] { emit projectManagerWanted(); }},
    };
    auto *group = named("Commandgroup1", new QWidget);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins({});
    for (const auto &[caption, action] : commands) {
        QPushButton *command = button(QString("Command%1").arg(row->count() + 1), caption, action);
        command->setMinimumSize(104, 36);
        row->addWidget(command);
    }
    theme::makePrimary(group->findChild<QPushButton *>());
    return group;
}

void kivindex::closeEvent(QCloseEvent *event)
{
    event->setAccepted(confirm(this, "确定要退出吗？", 系统提示));
    if (event->isAccepted())
        emit quitWanted();
}

} // namespace kiv
