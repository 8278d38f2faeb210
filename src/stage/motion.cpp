/*
 * Turns a frame number into whether an element exists and what its tweens add to its pose.
 * changeOn gives each tween a time from 0 to 1, shareOf makes that the weight of the tween's
 * change, and detourOf adds any hop or road. The results are summed, starting from a pose of
 * zeros.
 */
#include "stage/motion.h"

namespace pond {
namespace {

double eased(Ease ease, double t) {
    if (t <= 0 || t >= 1) return t;
    const double left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Smooth:
            return t * t * (3 - 2 * t);
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - left * left;
        case Ease::Back:
            // Overshoots before settling: at t = 0.5 it gives 1.0875.
            return 1 - left * left * (2.7 * left - 1.7);
        case Ease::Bounce:
            // The cosine is zero where t * t is 0.2, 0.6 and 1, so the value touches 1 near t =
            // 0.45 and 0.77 before it ends there.
            return 1 - left * std::sqrt(left) * std::abs(std::cos(2.5 * std::numbers::pi * t * t));
    }
    return t;
}

double shareOf(const Tween& tween, double t) {
    // With two swings the share is 1 at t = 0.25 and -1 at 0.75. The end is a plain 0 because the
    // computed sine of a multiple of pi is not exact.
    if (tween.kind == Tween::Kind::Swing) return t < 1 ? std::sin(std::numbers::pi * tween.swings * t) : 0;
    const double progress = eased(tween.ease, t);
    // A From tween has share 1 at t = 0, so its full change also holds on the frames before it
    // begins.
    return tween.kind == Tween::Kind::To ? progress : 1 - progress;
}

/// How far the tween has strayed from the straight line between its ends.
Point detourOf(const Tween& tween, double t) {
    // A parabola that peaks at t = 0.5 with -hop, which is upwards since y points down.
    Point detour{0, -4 * tween.hop * t * (1 - t)};
    if (tween.road && t > 0 && t < 1) {
        const double progress = eased(tween.ease, t);
        // The tween's change already supplies the straight movement, so only the road's departure
        // from its own chord is added.
        const Point straight = tween.road->pointAt(0) * (1 - progress) + tween.road->pen() * progress;
        detour = detour + tween.road->pointAt(progress) - straight;
    }
    return detour;
}

}  // namespace

Pose changed(Pose pose, const Pose& change, double share) {
    pose.position = pose.position + change.position * share;
    pose.scaleX += change.scaleX * share;
    pose.scaleY += change.scaleY * share;
    pose.rotation += change.rotation * share;
    pose.alpha += change.alpha * share;
    pose.drawn += change.drawn * share;
    return pose;
}

bool Motion::existsOn(int frame) const {
    const auto holds = [frame](FrameRange range) { return frame >= range.first && frame <= range.last; };
    return frames.empty() || std::ranges::any_of(frames, holds);
}

Pose Motion::changeOn(int frame) const {
    Pose total = noChange;
    for (const Tween& tween : tweens) {
        // Frames 11 to 21 give 0.5 on frame 16. Ahead of a tween whose first and last are equal,
        // the divisor's floor of 1 avoids 0 / 0.
        const double t = frame >= tween.last ? 1
                                             : std::max(0, frame - tween.first) /
                                                   std::max(1.0, 0.0 + tween.last - tween.first);
        total = changed(total, tween.change, shareOf(tween, t));
        total.position = total.position + detourOf(tween, t);
    }
    return total;
}

}  // namespace pond
