#pragma once

#include "platform/table.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>

namespace kiv {

/// One SQLite file. Every write is committed before it returns; every error is a Failure that names the file.
class Database
{
public:
    using Rows = QList<QVariantList>;

    explicit Database(QString realPath);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Opens a file that exists, is sound and holds `requiredTables`; any other is left untouched.
    void open(const QStringList &requiredTables = {});
    /// Leaves the file complete in itself, with no journal beside it.
    void close();
    bool isOpen() const { return m_connection != nullptr; }
    const QString &path() const { return m_path; }

    /// The reference stays valid when the database is closed and opened again.
    Table &table(const QString &name);

    /// Commits all the writes of `work` together or, if it throws, none. Transactions may nest.
    void transact(const std::function<void()> &work);

    Rows read(const QString &sql, const QVariantList &values = {});
    Rows write(const QString &sql, const QVariantList &values = {});

    /// Throws the Failure that open() would, and leaves the file as it is.
    static void verify(const QString &path, const QStringList &requiredTables);
    /// Whether another program has the file open. This can be told only just after close().
    bool isOpenElsewhere() const;

    /// Writes all that is committed in the file `source` to the new file `target`.
    static void snapshot(const QString &source, const QString &target);

private:
    class Connection;

    Connection &connection();

    QString m_path;
    std::unique_ptr<Connection> m_connection;
    std::map<QString, Table> m_tables;
    bool m_inTransaction = false;
    bool m_transactionBegun = false;
};

/// `name` as an SQL identifier.
QString quotedName(QString name);

} // namespace kiv
