#pragma once

#include "controls/form.h"

#include <functional>
#include <memory>

namespace kiv {

/// Owns the one form that is open, and opens the next when that one asks for it.
///
/// A form that cannot be made is reported, and the one before it stays.
class Navigator : public QObject
{
    Q_OBJECT

public:
    using MakeForm = std::function<std::unique_ptr<Form>(WorkingSet &)>;

    explicit Navigator(WorkingSet &workingSet) : m_workingSet(workingSet) {}
    ~Navigator() override;

    Form *form() const { return m_form.get(); }

    // These return whether the form is now open.
    bool openProjectManager();
    bool openHub();
    /// If the form is an editor, leaving it opens the hub.
    bool open(const MakeForm &make);

signals:
    /// The program is to end.
    void ended(int exitCode);

private:
    void leaveEditor();

    WorkingSet &m_workingSet;
    std::unique_ptr<Form> m_form;
};

} // namespace kiv
