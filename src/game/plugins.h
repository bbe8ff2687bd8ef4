#pragma once

#include "variables.h"

#include <QStringList>

namespace game {

struct PluginRun {
    Variables globals;
    QStringList errors;
};

/// Runs every script in `folder`. One that fails, or takes too long, is reported and the others still run.
PluginRun runPlugins(const QString &folder);

} // namespace game
