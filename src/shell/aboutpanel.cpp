/*
 * Builds the about panel, which stays hidden until the hub shows it alone. Its text comes from the
 * record that xt() returns and can be changed and stored again through two blank labels. The
 * button at the end hands the window back to the hub.
 */
#include "shell/aboutpanel.h"

#include "controls/picture.h"
#include "controls/theme.h"
#include "controls/widgets.h"
#include "core/help.h"
#include "shell/brand.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kiv {
namespace {

/// A command for whoever maintains the about text; nothing shows where it lies.
QLabel *blankLabel(const QString &name, Action action)
{
    // The blanks give the label a width that can be clicked.
    auto *label = named(name, new QLabel("      "));
    onClick(label, std::move(action));
    return label;
}

} // namespace

AboutPanel::AboutPanel(Form &hub) : QWidget(&hub)
{
    // The text is read once, here. Edits that are not saved stay in the box for as long as the
    // panel lives.
    auto *text = named("Edit1", new QPlainTextEdit(hub.workingSet().xt().text("说明")));
    text->setReadOnly(true);
    text->document()->setDocumentMargin(10);

    auto *engine = named("Image1", new Picture(hub.folder(), Picture::Fit::Stretched));
    engine->setPath("rm.jpg");
    engine->setFixedSize(320, 200);

    QPushButton *back = button("Command1", "返 回", [&hub] { hub.endShowAlone(); });
    theme::makePrimary(back);

    auto *commands = new QHBoxLayout;
    // Saving and switching between reading and editing are independent: saving stores what the box
    // holds in either state.
    commands->addWidget(
        blankLabel("保存说明", [&hub, text] { hub.workingSet().xt().set("说明", text->toPlainText()); }));
    commands->addWidget(blankLabel("编辑说明", [text] { text->setReadOnly(!text->isReadOnly()); }));
    commands->addStretch();
    for (QPushButton *command : {button("Command2", "帮助文档", [&hub] { openHelp(hub.folder()); }), back}) {
        command->setMinimumSize(104, 34);
        commands->addWidget(command);
    }

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 16);
    grid->setSpacing(14);
    grid->addWidget(logoAndVersion(hub.folder()), 0, 0);
    grid->addWidget(engine, 1, 0, Qt::AlignBottom);
    // The text spans both rows, beside the logo and the picture.
    grid->addWidget(text, 0, 1, 2, 1);
    grid->addLayout(commands, 2, 0, 1, 2);

    setObjectName("pf4");
    setFixedSize(740, 360);
    hide();
}

} // namespace kiv
