#pragma once

#include "paint.h"

namespace art {

/// An opaque landscape of mountains and a far castle under the moon, calm enough to lie behind a menu.
QImage nightscape(QSize size);
/// The same land at sunrise.
QImage dawnscape(QSize size);

} // namespace art
