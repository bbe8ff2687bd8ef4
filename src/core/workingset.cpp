/*
 * Opens the design database and the project list under the program folder, closes and reopens them
 * as a pair, and reads the resolution from the settings record.
 */
#include "core/workingset.h"

namespace kiv {

// Both database paths are resolved through m_folder, so it must stay declared before them in the
// class.
WorkingSet::WorkingSet(const QString &programFolder)
    : m_folder(programFolder),
      m_db(m_folder.resolve("DB\\db.sqlite")),
      m_projects(m_folder.resolve("data\\kiv_project.sqlite"))
{
    openTables();
}

QStringList WorkingSet::designTables()
{
    return {"xt",         "kiv_main",  "kiv_main_2",   "kiv_item",      "kiv_bg",
            "kiv_circle", "kiv_equip", "kiv_itemplus", "kiv_itemplus2", "kiv_particles",
            "kiv_save",   "kiv_skill", "kiv_status"};
}

void WorkingSet::closeTables()
{
    m_db.close();
    m_projects.close();
}

void WorkingSet::openTables()
{
    m_db.open(designTables());
    m_projects.open({"kiv_project"});
}

QSize WorkingSet::resolution()
{
    // Both sides are taken from one Record, fetched once.
    const Record settings = xt();
    return {settings.integer("主分辨率x"), settings.integer("主分辨率y")};
}

QString WorkingSet::resolutionText()
{
    const QSize size = resolution();
    return QString("%1X%2").arg(size.width()).arg(size.height());
}

} // namespace kiv
