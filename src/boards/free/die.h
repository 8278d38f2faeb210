// A die that a tap sets rolling and that stops by itself on a face. The face is only shown, never used.
#pragma once

#include <deque>

#include "frame/scene.h"

namespace pond {

class Die {
public:
    /// The clip rests on frame 1, rolls from frame 2 and has its faces labelled "f1" to "f6".
    Die(Scene& scene, Element& clip);
    Die(const Die&) = delete;
    Die& operator=(const Die&) = delete;

    /// Rolls it, also while it is rolling already.
    void yao();
    bool awaitsFace() const { return t_.running(); }
    /// Sends it to frame 1. A roll that is under way still ends on a face.
    void rest() const { clip_.timeline.gotoAndStop(1); }

private:
    void dianshu() const;

    Scene& scene_;
    Element& clip_;
    Handle t_;  ///< The timer of the roll that was started last.
};

/// Dice that roll one at a time: until that one shows its face, none takes a tap.
class LockedDice {
public:
    LockedDice(Scene& scene, const Group& clips);
    LockedDice(const LockedDice&) = delete;
    LockedDice& operator=(const LockedDice&) = delete;

    void rest() const;

private:
    void cFun(Die& die) const;

    std::deque<Die> dice_;
};

}  // namespace pond
