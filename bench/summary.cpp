/*
 * Collects the medians that the library reports and judges them against a list of rows.
 * ReportRuns() stores them under names like "start/kiv time", and Finalize(), which the library
 * calls after the last run, prints the rows whose medians are there. print() also folds each
 * verdict into m_allWithinLimits, so that answer is complete only after Finalize().
 */
#include "summary.h"

#include <ostream>

namespace kiv::bench {
namespace {

std::string line(const QStringList &cells)
{
    QString text = cells.first().leftJustified(44);
    for (const QString &cell : cells.sliced(1))
        text += cell.rightJustified(12);
    return text.toStdString() + '\n';
}

} // namespace

bool Summary::ReportContext(const Context &context)
{
    // The context goes to the error stream, which leaves the table alone on the output stream.
    PrintBasicContext(&GetErrorStream(), context);
    return true;
}

void Summary::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        if (run.aggregate_name != "median")
            continue;
        // function_name lacks the suffixes that the library adds for iterations and repeats, so it
        // equals the registered name.
        for (const auto &[name, counter] : run.counters)
            m_medians[QString::fromStdString(run.run_name.function_name + ' ' + name)] = counter;
    }
}

void Summary::Finalize()
{
    GetOutputStream() << line({"median of", "editor", "yardstick", "ratio", "at most"});
    for (const Row &row : std::as_const(m_rows)) {
        if (m_medians.contains(row.figure) && (row.yardstick.isEmpty() || m_medians.contains(row.yardstick)))
            print(row);
    }
}

void Summary::print(const Row &row)
{
    const QString unit = row.figure.endsWith("memory") ? " MB" : " ms";
    const auto amount = [&unit](double value) {
        // 0.4213 is shown as 0.421 and 12.34 as 12.3.
        return QString::number(value, 'f', value < 10 ? 3 : 1) + unit;
    };
    const double figure = m_medians[row.figure];

    QStringList cells{row.what, amount(figure), {}, {}};
    QStringList limits;
    bool within = true;
    if (!row.yardstick.isEmpty()) {
        const double ratio = figure / m_medians[row.yardstick];
        cells[2] = amount(m_medians[row.yardstick]);
        cells[3] = QString::number(ratio, 'f', 2) + "×";
        limits.append(QString::number(row.ratioLimit) + "×");
        // The ratio may equal its limit: 300 against 200 passes 1.5. The absolute limit below has
        // to be undercut, so exactly 1 ms misses a limit of 1.
        within = ratio <= row.ratioLimit;
    }
    if (row.limit > 0) {
        limits.append(QString::number(row.limit) + unit);
        within = within && figure < row.limit;
    }
    if (!limits.isEmpty())
        cells << limits.join(", ") << (within ? "ok" : "MISSED");
    GetOutputStream() << line(cells);
    m_allWithinLimits = m_allWithinLimits && within;
}

} // namespace kiv::bench
