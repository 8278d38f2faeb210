// How an element moves, and when it exists, over the frames of the clip that holds it.
#pragma once

#include <memory>
#include <vector>

#include "stage/path.h"

namespace pond {

enum class Ease { Linear, Smooth, In, Out, Back, Bounce };

/// A pose that changes nothing when it is added to another.
constexpr Pose noChange{.scaleX = 0, .scaleY = 0, .alpha = 0, .drawn = 0};

/// `pose` with `share` of `change` added to each of its values.
Pose changed(Pose pose, const Pose& change, double share);

/// One eased change between two key frames. Tweens add up, so they may overlap.
struct Tween {
    enum class Kind {
        To,     ///< The change grows, and stays.
        From,   ///< The change is there from the first frame, and fades.
        Swing,  ///< The change comes and goes `swings` times, to either side in turn.
    };

    Kind kind = Kind::To;
    int first = 1;
    int last = 1;
    Pose change = noChange;
    Ease ease = Ease::Smooth;
    int swings = 1;
    double hop = 0;                    ///< The height of a jump made on the way.
    std::shared_ptr<const Path> road;  ///< Followed in place of the straight line.
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

struct Motion {
    std::vector<Tween> tweens;
    /// The frames on which the element exists; all of them when empty.
    std::vector<FrameRange> frames;

    bool existsOn(int frame) const;
    /// What the tweens add to the element's placed pose.
    Pose changeOn(int frame) const;
};

}  // namespace pond
