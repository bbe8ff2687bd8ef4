/*
 * Runs SQL on one SQLite file and turns each error into a Failure that names the step and the
 * file. A Connection owns the Qt connection and its prepared statements, while Database decides
 * when one exists and when a transaction begins and ends. Calls to read() and write() need open()
 * first. The static functions use a short-lived connection of their own, apart from any that is
 * open.
 */
#include "platform/database.h"

#include "platform/failure.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <unordered_map>

namespace kiv {

/// A Qt connection with its prepared statements.
class Database::Connection
{
public:
    // Qt finds connections by name, and the object's address is unique among those alive, so
    // several can exist side by side.
    explicit Connection(const QString &path)
        : m_name(QString::number(reinterpret_cast<quintptr>(this))),
          m_database(QSqlDatabase::addDatabase("QSQLITE", m_name))
    {
        m_database.setDatabaseName(path);
        // A statement that meets another connection's lock waits for up to a second before it
        // fails.
        m_database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1000");
    }

    ~Connection()
    {
        // Qt wants no query or handle left on a connection when it is removed, so the statements
        // go first, then the handle, then the name.
        m_statements.clear();
        m_database = {};
        QSqlDatabase::removeDatabase(m_name);
    }

    Q_DISABLE_COPY_MOVE(Connection)

    void open()
    {
        // SQLite would make a new, empty file.
        if (!QFileInfo(m_database.databaseName()).isFile())
            throw Failure("无法打开数据库", m_database.databaseName(), "文件不存在");
        if (!m_database.open())
            fail("无法打开数据库", m_database.lastError());
    }

    void requireSound(const QStringList &requiredTables)
    {
        constexpr auto step = "无法打开数据库";
        // The check answers with the single row "ok" when it finds nothing wrong.
        if (run(step, "PRAGMA quick_check(1)") != Rows{{"ok"}})
            throw Failure(step, m_database.databaseName(), "数据库已损坏");
        // The names come back in lower case, so `requiredTables` must be given in lower case too.
        const Rows tables = run(step, "SELECT lower(name) FROM sqlite_master WHERE type = 'table'");
        for (const QString &name : requiredTables) {
            if (!tables.contains(QVariantList{name}))
                throw Failure(step, m_database.databaseName(), "数据库已损坏，缺少数据表 " + name);
        }
    }

    Rows run(const char *step, const QString &sql, const QVariantList &values = {})
    {
        // This is a reference into the kept statements, so no other statement may be prepared
        // until the rows have been read.
        QSqlQuery &query = prepared(step, sql);
        // The statement is kept for reuse. Finishing it on every way out, including a throw,
        // releases its lock and lets it be run again.
        const auto reset = qScopeGuard([&query] { query.finish(); });
        for (int i = 0; i < values.size(); ++i) {
            // Qt binds a null string as NULL, but to us it is just an empty text.
            const bool isText = values[i].typeId() == QMetaType::QString;
            query.bindValue(i, isText && values[i].toString().isNull() ? QString("") : values[i]);
        }
        if (!query.exec())
            fail(step, query.lastError());

        Rows rows;
        const int columns = query.record().count();
        while (query.next()) {
            QVariantList &row = rows.emplace_back();
            for (int i = 0; i < columns; ++i)
                row.append(query.value(i));
        }
        // next() returns false both at the end and on an error, and only the last error tells them
        // apart.
        if (query.lastError().isValid())
            fail(step, query.lastError());
        return rows;
    }

    /// SQLite has already rolled back after some errors, so a refusal here means nothing.
    void rollBack() { m_database.rollback(); }

private:
    QSqlQuery &prepared(const char *step, const QString &sql)
    {
        if (const auto known = m_statements.find(sql); known != m_statements.end())
            return known->second;
        // Opening a form runs hundreds of statements once each; a drag repeats only a few.
        constexpr size_t mostKept = 64;
        // All 64 are dropped at once, which needs no record of which was used last.
        if (m_statements.size() == mostKept)
            m_statements.clear();
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        // A statement that cannot be prepared throws before it is stored, so it is not found by a
        // later call.
        if (!query.prepare(sql))
            fail(step, query.lastError());
        return m_statements.emplace(sql, std::move(query)).first->second;
    }

    [[noreturn]] void fail(const char *step, const QSqlError &error) const
    {
        throw Failure(step, m_database.databaseName(), error.text());
    }

    QString m_name;
    QSqlDatabase m_database;
    std::unordered_map<QString, QSqlQuery> m_statements;
};

Database::Database(QString realPath) : m_path(std::move(realPath)) {}

Database::~Database() = default;

void Database::open(const QStringList &requiredTables)
{
    close();
    // The connection stays local until every step has passed, so after a failure the database is
    // closed. The journal mode is set after the checks because it changes the file.
    auto connection = std::make_unique<Connection>(m_path);
    connection->open();
    connection->requireSound(requiredTables);

    constexpr auto step = "无法打开数据库";
    connection->run(step, "PRAGMA journal_mode = WAL");
    connection->run(step, "PRAGMA synchronous = NORMAL");
    m_connection = std::move(connection);
}

void Database::close()
{
    m_connection.reset();
    // The tables are reset but stay in the map, which keeps references to them valid.
    for (auto &[name, table] : m_tables)
        table.reset();
}

Table &Database::table(const QString &name)
{
    return m_tables.try_emplace(name, *this, name).first->second;
}

void Database::transact(const std::function<void()> &work)
{
    // A nested call just runs its work, so its writes are committed or rolled back with those of
    // the outermost call.
    if (m_inTransaction)
        return work();

    m_inTransaction = true;
    // Runs on every way out. If `work` or the COMMIT throws, the begun flag is still set and the
    // writes are rolled back. The connection is tested because it may have been closed meanwhile.
    const auto end = qScopeGuard([this] {
        if (m_transactionBegun && m_connection)
            m_connection->rollBack();
        m_inTransaction = m_transactionBegun = false;
    });
    work();
    if (m_transactionBegun)
        write("COMMIT");
    // Cleared after the COMMIT, so that the guard does not try to roll back what is already
    // committed.
    m_transactionBegun = false;
}

Database::Rows Database::read(const QString &sql, const QVariantList &values)
{
    return connection().run("无法读取数据库", sql, values);
}

Database::Rows Database::write(const QString &sql, const QVariantList &values)
{
    constexpr auto step = "无法写入数据库";
    // A transaction begins with its first write, so one that changes nothing never waits for a lock.
    if (m_inTransaction && !m_transactionBegun) {
        // Takes the write lock at once, so a busy file fails here and not halfway through the
        // writes. The flag is set afterwards, so a BEGIN that fails leaves nothing to roll back.
        connection().run(step, "BEGIN IMMEDIATE");
        m_transactionBegun = true;
    }
    return connection().run(step, sql, values);
}

void Database::verify(const QString &path, const QStringList &requiredTables)
{
    Connection connection(path);
    connection.open();
    connection.requireSound(requiredTables);
}

bool Database::isOpenElsewhere() const
{
    // The last connection to close takes the journal with it.
    return QFileInfo::exists(m_path + "-wal");
}

void Database::snapshot(const QString &source, const QString &target)
{
    Connection connection(source);
    connection.open();
    // SQLite writes the copy as one compact file, and refuses a target that already has content.
    connection.run("无法复制数据库", "VACUUM INTO ?", {target});
}

Database::Connection &Database::connection()
{
    if (!m_connection)
        throw Failure("无法访问数据库", m_path, "数据库没有打开，请重启软件");
    return *m_connection;
}

QString quotedName(QString name)
{
    // A quote inside the name is doubled, so a"b becomes "a""b".
    return '"' + name.replace('"', "\"\"") + '"';
}

} // namespace kiv
