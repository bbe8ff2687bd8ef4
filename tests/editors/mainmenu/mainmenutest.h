/*
 * Lets the main menu tests read and write fields by name, although these are split over the
 * records kiv_main and kiv_main_2, by looking up the owner of each field at every access.
 */
#pragma once

#include "editors/mainmenu/kivmain.h"
#include "support/editortest.h"

namespace kiv::test {

class MainMenu : public EditorTest<kivmain>
{
protected:
    /// The record that holds `field`.
    Record recordOf(const QString &field)
    {
        // A name that kiv_main lacks goes to kiv_main_2 without a check that it exists there.
        return workingSet.record(workingSet.table("kiv_main").has(field) ? "kiv_main" : "kiv_main_2");
    }

    void set(const FieldValues &fields)
    {
        for (const auto &[field, value] : fields)
            recordOf(field).set(field, value);
    }

    QString stored(const QString &field) { return recordOf(field).text(field); }

    /// An element's fields, as "x,y left,top".
    QString place(const QString &name)
    {
        return QString("%1,%2 %3,%4")
            .arg(stored(name + "x"), stored(name + "y"), stored(name + "left"), stored(name + "top"));
    }

    bool shown(const QString &name) const { return element(name).isVisible(); }
    static QString image(const QString &path) { return "test\\www\\img\\" + path; }
};

} // namespace kiv::test
