/*
 * Reads the tweens of one element, each building on those before it. The reader carries two things
 * from call to call: the pose the element is held in, and the frame where the last tween ended, so
 * tweens must be read in the order they are written. Targets are worked out in the element's own
 * units, and the magnification is applied to what goes into the tween.
 */
#include "content/building/tweens.h"

#include "content/building/path_data.h"

namespace pond {
namespace {

constexpr std::string_view usualDuration = "0.5s";

Ease easeOf(Attributes& attributes) {
    using enum Ease;
    return attributes.choice<Ease>("ease", {{"smooth", Smooth},
                                            {"linear", Linear},
                                            {"in", In},
                                            {"out", Out},
                                            {"back", Back},
                                            {"bounce", Bounce}});
}

Tween::Kind kindOf(const Node& node) {
    return node.tag == "to" ? Tween::Kind::To : node.tag == "from" ? Tween::Kind::From : Tween::Kind::Swing;
}

}  // namespace

Pose poseOf(Attributes& attributes, Pose pose) {
    const auto read = [&](std::string_view name, double& value) {
        value = attributes.number(name).value_or(value);
    };
    read("x", pose.position.x);
    read("y", pose.position.y);
    // Read before scale-x and scale-y, so that those have the last word: scale 2 with scale-x 3
    // gives 3 across and 2 down.
    if (const auto scale = attributes.number("scale")) pose.setScale(*scale);
    read("scale-x", pose.scaleX);
    read("scale-y", pose.scaleY);
    read("rotation", pose.rotation);
    read("alpha", pose.alpha);
    read("drawn", pose.drawn);
    return pose;
}

bool TweenReader::reads(const Node& node) {
    return node.tag == "to" || node.tag == "from" || node.tag == "swing";
}

Tween TweenReader::read(const Node& node) {
    Attributes attributes{node};
    const std::string_view at = attributes.text("at");
    const std::string_view duration = attributes.text("for");
    Tween tween{
        .kind = kindOf(node), .first = at.empty() ? lastEnd_ : time_.frameOf(at), .ease = easeOf(attributes)};
    // A negative duration counts as none. The next tween starts from this end even when `at`
    // placed this one out of turn.
    tween.last = lastEnd_ =
        time_.reach(tween.first + std::max(0, time_.framesIn(duration.empty() ? usualDuration : duration)));
    tween.swings = static_cast<int>(attributes.number("times").value_or(1));
    tween.hop = attributes.number("hop").value_or(0) * magnified_;

    const Pose target = targetOf(attributes, tween);
    tween.change = changed(target, held_, -1);
    // Only the change is magnified. held_ stays in the element's units, which the attributes of
    // the next tween are written in.
    tween.change.position = tween.change.position * magnified_;
    tween.change.scaleX *= magnified_;
    tween.change.scaleY *= magnified_;
    // Done after the change has been worked out from the old pose. After a from or a swing the
    // held pose stays, so the next tween builds on the same one.
    if (tween.kind == Tween::Kind::To) held_ = target;
    attributes.finish();
    return tween;
}

Pose TweenReader::targetOf(Attributes& attributes, Tween& tween) const {
    Pose target = poseOf(attributes, held_);
    // Added to x and y if those are given too: x 10 with dx 5 aims for 15.
    target.position = target.position + attributes.point("dx", "dy");
    if (tween.kind == Tween::Kind::To && !attributes.text("along").empty()) {
        const Path road = pathOf(attributes.text("along"));
        // Only the way from the road's start to its end counts, wherever it was drawn: "M5 5 L25
        // 5" moves the target by 20,0. This uses the road as written, since read magnifies the
        // change later; the tween's own copy is magnified here.
        target.position = target.position + road.pen() - road.pointAt(0);
        Path magnified;
        magnified.append(road, {magnified_, 0, 0, magnified_});
        tween.road = std::make_shared<const Path>(std::move(magnified));
    }
    return target;
}

}  // namespace pond
