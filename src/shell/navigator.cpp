#include "shell/navigator.h"

#include "controls/dialogs.h"
#include "shell/kivindex.h"
#include "shell/kivlogin.h"
#include "shell/screens.h"

#include <QCoreApplication>
#include <QPixmapCache>

namespace kiv {

Navigator::~Navigator()
{
    // No released form may outlive the working set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Navigator::openProjectManager()
{
    return open([this](WorkingSet &workingSet) {
        auto manager = std::make_unique<kivlogin>(workingSet);
        connect(manager.get(), &kivlogin::hubWanted, this, &Navigator::openHub);
        connect(manager.get(), &kivlogin::quitWanted, this, [this] { emit ended(EXIT_SUCCESS); });
        return manager;
    });
}

bool Navigator::openHub()
{
    return open([this](WorkingSet &workingSet) {
        auto hub = std::make_unique<kivindex>(workingSet);
        connect(hub.get(), &kivindex::screenChosen, this,
                [this](int index) { open(screenChoices()[index].open); });
        connect(hub.get(), &kivindex::projectManagerWanted, this, &Navigator::openProjectManager);
        connect(hub.get(), &kivindex::quitWanted, this, [this] { emit ended(EXIT_SUCCESS); });
        return hub;
    });
}

bool Navigator::open(const MakeForm &make)
{
    std::unique_ptr<Form> next;
    if (!attempt(form(), [&] { next = make(m_workingSet); }))
        return false;
    if (const auto *editor = qobject_cast<ScreenEditor *>(next.get()))
        connect(editor, &ScreenEditor::done, this, &Navigator::leaveEditor);

    if (Form *released = m_form.release()) {
        released->disconnect(this);
        released->hide();
        released->deleteLater(); // we are called from one of its handlers
        QPixmapCache::clear();   // holds the icons and buttons that were drawn for it
    }
    m_form = std::move(next);
    m_form->show();
    m_form->activateWindow();
    return true;
}

void Navigator::leaveEditor()
{
    // The editor's window may be closing, so it cannot be the one that stays.
    if (!openHub() && !openProjectManager())
        emit ended(EXIT_FAILURE);
}

} // namespace kiv
