#pragma once

#include "process.h"

#include <benchmark/benchmark.h>

namespace kiv::bench {

/// Prints one table of the medians, their ratios and the limits.
class Summary : public benchmark::BenchmarkReporter
{
public:
    /// A figure is named by its benchmark and its counter: "start/kiv time".
    struct Row {
        QString what;
        QString figure;
        QString yardstick;     ///< may be empty
        double ratioLimit = 0; ///< for the figure divided by the yardstick
        double limit = 0;      ///< for the figure itself, or 0
    };

    explicit Summary(QList<Row> rows) : m_rows(std::move(rows)) {}

    bool allWithinLimits() const { return m_allWithinLimits; }

    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    void print(const Row &row);

    QList<Row> m_rows;
    std::map<QString, double> m_medians;
    bool m_allWithinLimits = true;
};

} // namespace kiv::bench
