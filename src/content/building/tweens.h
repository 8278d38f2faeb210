// Reads poses, and the <to>, <from> and <swing> that change them over time.
#pragma once

#include "content/building/attributes.h"
#include "content/building/clip_time.h"

namespace pond {

/// `pose` with whatever of x, y, scale, scale-x, scale-y, rotation, alpha and drawn the attributes give.
Pose poseOf(Attributes& attributes, Pose pose);

/// Reads one element's tweens, in the order written. Each starts where the one before ended, unless told
/// when.
class TweenReader {
public:
    /// `magnified` is the scale of the dissolved groups round the element, which its moves must share.
    TweenReader(const Pose& placed, double magnified, ClipTime& time)
        : held_(placed), magnified_(magnified), time_(time) {}

    static bool reads(const Node& node);
    Tween read(const Node& node);

private:
    Pose targetOf(Attributes& attributes, Tween& tween) const;

    Pose held_;
    double magnified_;
    ClipTime& time_;
    int lastEnd_ = 1;
};

}  // namespace pond
