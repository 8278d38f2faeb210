// The red glow round a marked element.
#pragma once

#include "host/paint/canvas.h"

namespace pond {

constexpr Colour glowColour{0xFF0000};

/// How many pixels a glow spreads beyond the silhouette.
int glowReach(const Viewport& viewport);

/// Turns a silhouette, in a raster that has only an alpha channel, into the glow outside it.
void turnIntoGlow(const Raster& silhouette, int reach);

}  // namespace pond
