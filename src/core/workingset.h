#pragma once

#include "platform/database.h"
#include "platform/paths.h"

#include <QSize>

namespace kiv {

/// The design that is being edited: the program folder and its open tables. There is one for the whole run.
class WorkingSet
{
public:
    /// Opens the tables. A missing or damaged database is a Failure.
    explicit WorkingSet(const QString &programFolder);

    const ProgramFolder &folder() const { return m_folder; }

    /// The tables that the database of every design holds.
    static QStringList designTables();

    /// For the moment in which the database is replaced by another project's.
    void closeTables();
    void openTables();

    Database &db() { return m_db; }
    Table &table(const QString &name) { return m_db.table(name); }
    /// The one record of a design table.
    Record record(const QString &table) { return m_db.table(table).record(); }
    /// The settings record.
    Record xt() { return record("xt"); }
    Table &kiv_project() { return m_projects.table("kiv_project"); }

    /// The name of the project that the design belongs to; empty if there is none.
    QString currentDesign() { return xt().trimmed("当前设计"); }
    /// The game's resolution as it is stored, which may be half typed or absurd.
    QSize resolution();
    /// The resolution as the project list shows it: "816X624".
    QString resolutionText();

    /// 1 while the export drives an editor unseen: it then leaves no thumbnail and starts no game.
    int guanbizhi = 0;

private:
    ProgramFolder m_folder;
    Database m_db;
    Database m_projects;
};

} // namespace kiv
