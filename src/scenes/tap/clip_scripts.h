// Clips whose own frames act on the scene round them.
#pragma once

#include "frame/scene.h"

namespace pond {

/// Gives a clip of the scene its frame scripts.
using ClipScript = void (*)(Scene&);

/// `mc` shows an unnamed intro clip on frame 1, which at its 100th frame sends `mc` on to the board on
/// frame 2.
void gatedBoardClip(Scene& scene);

/// `b1` holds two animations, from frame 2 and from "f2". The first takes the caption `c1` away as it runs.
void twoPartClip(Scene& scene);

}  // namespace pond
