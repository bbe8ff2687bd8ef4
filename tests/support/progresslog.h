#pragma once

#include "core/progress.h"

#include <QStringList>

#include <functional>

namespace kiv::test {

/// Notes every step as "width caption pause", and never waits.
class ProgressLog final : public Progress
{
public:
    void step(int width, const QString &caption, std::chrono::milliseconds pause) override
    {
        steps.append(QString("%1 %2 %3").arg(width).arg(caption).arg(pause.count()));
        keepAlive();
    }

    void keepAlive() override { meanwhile(); }

    QStringList steps;
    /// Runs at every step and after every copied file.
    std::function<void()> meanwhile = [] {};
};

} // namespace kiv::test
