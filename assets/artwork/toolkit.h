#pragma once

// Everything that a screen's pictures are made from.
#include "cast.h"
#include "icons.h"
#include "meters.h"
#include "output.h"
#include "paint.h"
#include "panels.h"
#include "scenery.h"
