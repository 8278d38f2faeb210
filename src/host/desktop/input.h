// Hands SDL's mouse and touch events to the stage.
#pragma once

#include "host/desktop/fingers.h"
#include "host/paint/viewport.h"

union SDL_Event;

namespace pond {

/// Events that have nothing to do with pointing are ignored.
void point(const SDL_Event& event, const Viewport& viewport, Fingers& fingers);

}  // namespace pond
