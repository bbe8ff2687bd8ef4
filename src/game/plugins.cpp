#include "plugins.h"

#include <QDir>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QSemaphore>

#include <thread>

namespace game {
namespace {

constexpr int longestText = 300;

/// Interrupts the engine if it lives for longer than any sound plug-in needs.
class Watchdog
{
public:
    explicit Watchdog(QJSEngine &engine) : m_engine(engine) {}

    ~Watchdog()
    {
        m_done.release();
        m_thread.join();
        m_engine.setInterrupted(false);
    }

private:
    QJSEngine &m_engine;
    QSemaphore m_done;
    std::thread m_thread{[this] { m_engine.setInterrupted(!m_done.tryAcquire(1, 1000)); }};
};

/// What went wrong, if anything.
std::optional<QString> run(QJSEngine &engine, const QFileInfo &script)
{
    const QString name = script.fileName();
    QFile file(script.filePath());
    if (!file.open(QFile::ReadOnly))
        return name + "：无法读取。";
    const QString source = QString::fromUtf8(file.readAll());

    const Watchdog watchdog(engine);
    QStringList trace; // "function:line:column:file", innermost first
    const QJSValue result = engine.evaluate(source, name, 1, &trace);
    if (engine.isInterrupted())
        return name + "：运行时间过长，已中止。";
    if (trace.isEmpty())
        return {};

    // A script may throw what is no Error, and so has no line of its own.
    const int line =
        result.isError() ? result.property("lineNumber").toInt() : trace.first().section(':', 1, 1).toInt();
    return QString("%1 第 %2 行：%3").arg(name, QString::number(line), result.toString().left(longestText));
}

/// Copies `value` and what it holds. The limits end a structure that holds itself, or is absurdly large.
void collect(const QJSValue &value, const QString &path, int depth, QHash<QString, QString> &values)
{
    constexpr int mostValues = 50'000;
    values.insert(path, value.isObject() ? QString() : value.toString().left(longestText));
    if (depth == 0 || !value.isObject())
        return;
    QJSValueIterator member(value);
    for (int count = 0; count < mostValues && values.size() < mostValues && member.next(); ++count)
        collect(member.value(), path + '.' + member.name().left(longestText), depth - 1, values);
}

Variables globalsOf(QJSEngine &engine)
{
    const Watchdog watchdog(engine); // reading may call a getter
    QHash<QString, QString> values;
    for (const char *name : {"Quesht", "Pelnaro", "Tarvessin"})
        collect(engine.globalObject().property(name), name, 3, values);
    return Variables(values);
}

} // namespace

PluginRun runPlugins(const QString &folder)
{
    QFileInfoList scripts = QDir(folder).entryInfoList({"*.js"}, QDir::Files, QDir::Name);
    std::stable_partition(scripts.begin(), scripts.end(),
                          [](const QFileInfo &script) { return script.baseName() == "ZUR_CoreEngine"; });

    QJSEngine engine;
    engine.evaluate("var PluginManager = {parameters: function () { return {}; }};");
    QStringList errors;
    for (const QFileInfo &script : std::as_const(scripts)) {
        if (const std::optional<QString> error = run(engine, script))
            errors.append(*error);
    }
    return {globalsOf(engine), errors};
}

} // namespace game
