// Dice that a tap sets rolling and that stop by themselves on a face. The face is only shown, never used.
#pragma once

#include "frame/scene.h"

namespace pond {

enum class Roll {
    Free,    ///< A die takes every tap, also while it rolls.
    Locked,  ///< While one die rolls, none takes taps.
};

class Dice {
public:
    /// Each die rests on frame 1, rolls from frame 2 and has its faces labelled "f1" to "f6".
    Dice(Scene& scene, Group dice, Roll roll);
    Dice(const Dice&) = delete;
    Dice& operator=(const Dice&) = delete;

    /// Sends every die to frame 1. A roll that is under way still ends on a face.
    void rest() const;

private:
    void yao(Element& die);
    void dianshu(Element& die);

    Scene& scene_;
    Group dice_;
    Roll roll_;
    Handle t_;  ///< The timer of the roll that was started last.
};

}  // namespace pond
