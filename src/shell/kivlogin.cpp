/*
 * Builds the project manager window and carries out its commands to create, switch to and delete
 * projects. The constructor assembles the parts from header(), projectGrid() and sideColumn(),
 * then showProjects() fills them from the store. Commands on an existing project start from
 * selectedRow(), so a blank row stops them. Creating and switching both go through
 * changeProject(), which reports failure and redraws the window either way. The form never opens
 * another one itself: it emits hubWanted or quitWanted and leaves the rest to the receiver.
 */
#include "shell/kivlogin.h"

#include "controls/dialogs.h"
#include "controls/helpbox.h"
#include "controls/picture.h"
#include "controls/recordgrid.h"
#include "controls/theme.h"
#include "controls/widgets.h"
#include "shell/brand.h"
#include "shell/namepanel.h"
#include "shell/progresspanel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>

namespace kiv {

// The help box is made in the initializer list because projectGrid() and sideColumn() already
// register their hints with it.
kivlogin::kivlogin(WorkingSet &workingSet)
    : Form(workingSet, "kivlogin", "KIV可视化编辑器项目管理"), m_store(workingSet), m_help(new HelpBox(this))
{
    m_help->document()->setDocumentMargin(6);
    m_help->setFixedHeight(34);

    // The layout belongs to a child, so that it has no say when a panel takes the window over.
    auto *content = new QWidget(this);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(20, 16, 20, 18);
    grid->setSpacing(14);
    grid->addLayout(header(), 0, 0, 1, 2);
    grid->addWidget(projectGrid(), 1, 0);
    grid->addLayout(sideColumn(), 1, 1);
    grid->addWidget(m_help, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    content->setFixedSize(760, 470);
    setContent(content);

    const auto create = [this](const QString &name) { createProject(name); };
    m_newProject = named("pf1", new NamePanel("新建工程", "新建设计", create, this));
    m_progress = new ProgressPanel(*this);
    // This must follow the three builders, since it writes to the heading, the grid, the preview
    // and the continue button that they create.
    showProjects(workingSet.currentDesign());
    m_grid->setFocus();
}

QLayout *kivlogin::header()
{
    m_current = named("当前工程", theme::nameHeading());
    auto *current = new QVBoxLayout;
    current->setSpacing(0);
    current->addStretch();
    // The cast gives both list elements one type, without which the loop could not deduce what it
    // runs over.
    for (QLabel *label : {theme::title("当前编辑工程名称"), static_cast<QLabel *>(m_current)}) {
        label->setAlignment(Qt::AlignRight);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // a long name must not push the logo
        current->addWidget(label);
    }

    auto *row = new QHBoxLayout;
    row->addWidget(logoAndVersion(folder()));
    row->addLayout(current, 1);
    return row;
}

QWidget *kivlogin::projectGrid()
{
    m_grid = named("Grid1", new RecordGrid({{"工程名称", "工程名称"}, {"工程分辨率", "工程分辨率"}}));
    m_grid->verticalHeader()->setDefaultSectionSize(30);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_grid->setColumnWidth(1, 110);
    m_grid->onChoose([this](const Record &) { showPreview(); });
    m_grid->onActivate([this](const Record &) { switchProject(); });
    // The viewport is a widget of its own that covers the rows, so the grid and the viewport each
    // get the hint.
    for (QWidget *part : {static_cast<QWidget *>(m_grid), m_grid->viewport()})
        m_help->explain(part, "双击一个工程名称打开编辑。");
    return m_grid;
}

QLayout *kivlogin::sideColumn()
{
    m_preview = named("Image1", new Picture(folder(), Picture::Fit::Stretched));
    m_preview->setFixedSize(280, 204);
    onClick(m_preview, [this] { tell(this, m_preview->path()); });
    m_help->explain(m_preview, "当前选中工程预览图。");

    // The caption serves as both the name and the text of the button.
    const auto command = [this](const QString &caption, const QString &hint, Action action) {
        QPushButton *command = button(caption, caption, std::move(action));
        command->setMinimumHeight(40);
        m_help->explain(command, hint);
        return command;
    };
    m_continue = command("继续编辑", "继续上一次的工程编辑。", [this] { emit hubWanted(); });
    theme::makePrimary(m_continue);

    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    grid->addWidget(m_preview, 0, 0, 1, 2, Qt::AlignTop);
    grid->addWidget(m_continue, 1, 0, 1, 2);
    // m_newProject is still null at this point. The lambda reads the member when clicked, by which
    // time the constructor has set it.
    grid->addWidget(command("新建工程", "新建一个默认工程编辑。", [this] { m_newProject->open(); }), 2, 0);
    grid->addWidget(command("删除工程", "删除当前选中的工程。", [this] { deleteProject(); }), 2, 1);
    grid->setRowStretch(0, 1);
    return grid;
}

void kivlogin::showProjects(const QString &project)
{
    const QString current = workingSet().currentDesign();
    if (current.isEmpty())
        m_current->showName({}, "暂无", {});
    else
        m_current->showName("【", current, "】");
    m_continue->setEnabled(!current.isEmpty());

    const QList<Record> rows = m_store.rowsOf(project);
    // first() needs a list that is not empty, so when the store returns no rows the current record
    // is cleared instead.
    workingSet().kiv_project().setCurrent(rows.isEmpty() ? std::nullopt : std::optional(rows.first()));
    m_grid->showTable(workingSet().kiv_project());
    // The preview comes last because it reads the row selected in the grid, which showTable() has
    // just refreshed.
    showPreview();
}

void kivlogin::showPreview()
{
    // The same fallback picture covers both cases: no project selected, and a project without a
    // thumbnail.
    const auto row = selectedRow();
    const auto thumbnail = row ? m_store.thumbnailOf(row->trimmed("工程名称")) : std::nullopt;
    m_preview->setPath(thumbnail.value_or("没有图.png"));
}

std::optional<Record> kivlogin::selectedRow() const
{
    // Both the number and the name must be more than blanks. A row with number 3 and a name of
    // spaces gives nullopt, just like no selection.
    const auto row = m_grid->currentRecord();
    if (!row || row->trimmed("序号").isEmpty() || row->trimmed("工程名称").isEmpty())
        return std::nullopt;
    return row;
}

// The checks run from reserved name to existing name, and the store is changed only when both
// pass. Either refusal empties the field and leaves the panel open for another try.
void kivlogin::createProject(const QString &name)
{
    if (ProjectStore::isReserved(name)) {
        tell(this, reservedNameMessage(name));
        m_newProject->clearName();
    } else if (m_store.exists(name)) {
        confirm(this, "已存在同名设计!请重新输入!", 系统信息);
        m_newProject->clearName();
    } else if (changeProject([&](Progress &progress) { m_store.create(name, progress); })) {
        // Navigator answers by opening the hub and releasing this form with deleteLater(), so the
        // form still exists when the signal returns.
        emit hubWanted();
    }
}

void kivlogin::switchProject()
{
    const auto row = selectedRow();
    if (!row)
        return;
    const QString name = row->trimmed("工程名称");
    if (!confirm(this, "确定要切换到【" + name + "】工程吗？", 系统信息))
        return;
    // A switch to the current project ends with a message and touches nothing. A successful switch
    // to another one ends the program instead of opening the hub.
    if (m_store.isCurrent(name))
        tell(this, "已经是当前工程，无需切换！", 系统信息);
    else if (changeProject([&](Progress &progress) { m_store.switchTo(name, progress); }))
        emit quitWanted();
}

void kivlogin::deleteProject()
{
    const auto row = selectedRow();
    if (!row || !confirm(this, "确定要删除该工程吗？\n请注意！该操作无法恢复！", 系统信息))
        return;
    m_store.remove(*row);
    // The removed project can no longer be selected, so no name is passed and the first remaining
    // row is taken.
    showProjects({});
    tell(this, "删除成功!", 系统信息);
}

bool kivlogin::changeProject(const std::function<void(Progress &)> &operation)
{
    // If the operation fails, the name panel keeps its state, so the user can try again from
    // there. The tables are shown again in both cases, because a failed operation may have changed
    // them too.
    const bool succeeded = attempt(this, [&] { m_progress->run(operation); });
    if (succeeded)
        m_newProject->hide();
    m_continue->setEnabled(false); // in case the tables can no longer be read
    showProjects(workingSet().currentDesign());
    return succeeded;
}

} // namespace kiv
