/*
 * Hides a set of marks by making them transparent and shows them as they are tapped. A mark's
 * alpha is the board's only record of what has been found: `aFun` raises it, `panduan` has it
 * judged for the check button, and `fanhuiF` clears it. `audit` reports marks that are too small
 * or cannot be tapped.
 */
#include "lessons/reveal_board.h"

#include "boards/pen/region_judges.h"
#include "frame/reach_audit.h"

namespace pond {
namespace {

using Form = RevealSettings::Form;

/// The child cannot see a mark's edge, so it has to be generous.
constexpr int smallestSpot = 90;

// With 3 marks, the pair form gives six spots: the `a` group, then the `b` group.
Group spotsOf(Scene& scene, const RevealSettings& settings) {
    const Group marks = scene.group("a", settings.marks);
    return settings.form == Form::Pair ? marks + scene.group("b", settings.marks) : marks;
}

}  // namespace

RevealBoard::RevealBoard(Scene& scene, const RevealSettings& settings)
    : scene_(scene),
      form_(settings.form),
      marks_(settings.marks),
      spots_(spotsOf(scene, settings)),
      chrome_(scene, settings.chrome),
      jiangli_(scene, {.policy = CheckPolicy::ResetOnly}, [this] { return panduan(); }) {
    hideAll();
    // Hiding uses alpha rather than visibility, because a hidden spot must still take the tap that
    // reveals it.
    spots_.on(Gesture::Tap, [this](const Element& spot) { aFun(itemNumber(spot)); });
    chrome_.onReset([this] { fanhuiF(); });
}

void RevealBoard::aFun(int n) const {
    if (form_ == Form::Single) scene_.trace("aa");
    for (Element& spot : spots_) {
        // There is no break, since in the pair form two spots share a number: a tap on `b2` shows
        // `a2` as well. A second tap on a found mark changes nothing.
        if (itemNumber(spot) == n) spot.pose.alpha = 1;
    }
}

/// Every mark, and every partner, has been found.
bool RevealBoard::panduan() const {
    return FirstMarksJudge{.count = marks_}.holds(spots_);
}

void RevealBoard::fanhuiF() {
    jiangli_.reset();
    hideAll();
}

void RevealBoard::hideAll() const {
    for (Element& spot : spots_) spot.pose.alpha = 0;
}

void RevealBoard::audit() {
    for (const Element& spot : spots_) {
        const Box box = spot.bounds();
        // The smaller side decides, so a spot of 120 by 80 is a fault.
        if (std::min(box.width(), box.height()) < smallestSpot) {
            scene_.fault(spot, spot.name + " must be at least " + std::to_string(smallestSpot) + " across");
        }
        // The middle of the bounds can miss a spot that is hollow there or lies under another
        // element.
        if (!pressReaches(scene_.stage(), spot, box.centre())) {
            scene_.fault(spot, "a tap on the middle of " + spot.name +
                                   " misses it: close its outline and put it on top");
        }
    }
}

}  // namespace pond
