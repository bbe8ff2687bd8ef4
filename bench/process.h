#pragma once

#include <QStringList>

#include <map>
#include <string>

namespace kiv::bench {

/// Times are in milliseconds, memory in megabytes.
using Figures = std::map<std::string, double>;

/// Runs a program to its end, and returns how long that took. If it fails, so does the benchmark.
double timeOf(const QStringList &command);

/// Runs a Qt program in which the probe plays `scene`, and returns what the probe reports.
Figures play(const QStringList &command, const QString &scene);

} // namespace kiv::bench
