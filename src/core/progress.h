#pragma once

#include <QString>

#include <chrono>

namespace kiv {

/// Where long file work tells how far it has come.
class Progress
{
public:
    static constexpr int full = 450;

    /// Sets the bar to `width` and names the stage, then waits for `pause`.
    virtual void step(int width, const QString &caption, std::chrono::milliseconds pause = {}) = 0;
    /// Called often during a copy, so that the window stays painted.
    virtual void keepAlive() = 0;

protected:
    ~Progress() = default;
};

} // namespace kiv
