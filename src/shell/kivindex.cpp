/*
 * Builds the hub window, from which screens are chosen and designs are tested, exported and saved
 * under another name. Choosing a screen, opening the project manager and quitting are only
 * signalled, for others to act on. Export and saving run inside the progress panel and, once they
 * succeed, open the result on the desktop.
 */
#include "shell/kivindex.h"

#include "controls/dialogs.h"
#include "controls/theme.h"
#include "controls/widgets.h"
#include "core/designexport.h"
#include "core/projectstore.h"
#include "core/testrun.h"
#include "platform/desktop.h"
#include "shell/aboutpanel.h"
#include "shell/brand.h"
#include "shell/namepanel.h"
#include "shell/pages/hubpages.h"
#include "shell/progresspanel.h"
#include "shell/screenchooser.h"
#include "shell/screens.h"

#include <QBoxLayout>
#include <QPushButton>

namespace kiv {

kivindex::kivindex(WorkingSet &workingSet)
    : Form(workingSet, "kivindex", "KIV可视化编辑器  当前设计工程【" + workingSet.currentDesign() + "】")
{
    // First, as the pages may fail on the tables: what follows has no owner until it is laid out.
    m_pages = new HubPages(*this);

    auto *header = new QHBoxLayout;
    header->addWidget(logoAndVersion(folder(), 44));
    header->addStretch();
    header->addWidget(commandGroup());

    auto *body = new QHBoxLayout;
    body->addWidget(
        named("pf2", new ScreenChooser(folder(), [this](int index) { emit screenChosen(index); })));
    body->addWidget(m_pages, 1);

    // The layout belongs to a child, so that it has no say when a panel takes the window over.
    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 6, 12, 8);
    column->addLayout(header);
    column->addLayout(body, 1);
    content->setFixedSize(1220, 620);
    setContent(content);

    const auto save = [this](const QString &name) { saveAs(name); };
    // The buttons made by commandGroup() use these panels, but read the pointers only when
    // clicked, so the panels may be made after them.
    m_saveAs = named("pf5", new NamePanel("设计另存为", "保存设计", save, this));
    m_about = new AboutPanel(*this);
    m_progress = new ProgressPanel(*this);
    setFocus();
}

QWidget *kivindex::commandGroup()
{
    const std::pair<QString, Action> commands[] = {
        {"进入测试", [this] { testRun(workingSet(), "data\\主菜单.json"); }},
        {"导出脚本", [this] { exportDesign(); }},
        {"另存设计", [this] { m_saveAs->open(); }},
        {"关于软件", [this] { showAlone(*m_about); }},
        {"项目管理", [this] { emit projectManagerWanted(); }},
    };
    auto *group = named("Commandgroup1", new QWidget);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins({});
    for (const auto &[caption, action] : commands) {
        // The row's count gives the names Command1 to Command5, so the order of the list above
        // decides them.
        QPushButton *command = button(QString("Command%1").arg(row->count() + 1), caption, action);
        command->setMinimumSize(104, 36);
        row->addWidget(command);
    }
    // findChild() returns the first button added, the one that starts the test.
    theme::makePrimary(group->findChild<QPushButton *>());
    return group;
}

void kivindex::saveAs(const QString &name)
{
    // An unusable name is refused before the store is asked or anything is written.
    ProjectStore::requireUsable(name);
    const ProjectStore store(workingSet());
    if (store.exists(name) && !confirm(this, "已存在同名设计，是否覆盖保存？", 系统信息))
        return;
    QString project;
    // The lambda fills `project` by reference. A failure leaves this method here, so the name
    // panel stays open with the name in it.
    m_progress->run([&](Progress &progress) { project = store.saveAs(name, progress); });
    m_saveAs->hide();
    openOnDesktop(project);
}

void kivindex::exportDesign()
{
    const auto target = pickExportFolder(this);
    if (!target)
        return;
    // attempt() reports whether the export went through instead of letting the failure out, so the
    // refresh below still runs. The prefix kiv:: reaches the free function, which the method of
    // the same name would hide.
    const bool exported = attempt(this, [&] {
        m_progress->run([&](Progress &progress) {
            kiv::exportDesign(workingSet(), *target, std::bind_front(&kivindex::hiddenRun, this), progress);
        });
    });
    // Needed after a failure too, as hiddenRun() may already have opened editors on the same
    // working set.
    m_pages->refresh();
    if (exported)
        openOnDesktop(*target);
}

QStringList kivindex::hiddenRun(const QString &form)
{
    // Opens the editor of one screen for its pictures alone, without showing it here. The form
    // must be one of screenChoices(); the assertion checks that in debug builds only.
    const auto screen = std::ranges::find(screenChoices(), form, &ScreenChoice::form);
    Q_ASSERT(screen != screenChoices().end());
    const auto editor = screen->open(workingSet());
    workingSet().guanbizhi = 1;
    return editor->canvasPictures();
}

void kivindex::closeEvent(QCloseEvent *event)
{
    // If the user declines, the event is ignored and the window stays open; quitting is signalled
    // only after a yes.
    event->setAccepted(confirm(this, "确定要退出吗？", 系统提示));
    if (event->isAccepted())
        emit quitWanted();
}

} // namespace kiv
