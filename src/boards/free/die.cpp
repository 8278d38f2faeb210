#include "boards/free/die.h"

#include <cmath>

namespace pond {
namespace {

constexpr Time rollTime = 3000ms;
constexpr int faces = 6;

std::string faceLabel(int face) {
    return "f" + std::to_string(face);
}

/// The odds are uneven: 1 and 6 come half as often as the others.
int drawFace(double random) {
    return 1 + static_cast<int>(std::lround((faces - 1) * random));
}

}  // namespace

Dice::Dice(Scene& scene, Group dice, Roll roll) : scene_(scene), dice_(std::move(dice)), roll_(roll) {
    for (const Element& die : dice_) {
        for (int face = 1; face <= faces; ++face) scene.needLabel(die, faceLabel(face));
    }
    dice_.on(Gesture::Tap, [this](Element& die) { yao(die); });
}

void Dice::rest() const {
    for (Element& die : dice_) die.timeline.gotoAndStop(1);
}

void Dice::yao(Element& die) {
    if (roll_ == Roll::Locked && t_.running()) return;
    die.timeline.gotoAndPlay(2);
    t_ = scene_.scope().after(rollTime, [this, &die] { dianshu(die); });
}

void Dice::dianshu(Element& die) {
    die.timeline.gotoAndStop(faceLabel(drawFace(scene_.random())));
    t_.stop();
}

}  // namespace pond
