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

Die::Die(Scene& scene, Element& clip) : scene_(scene), clip_(clip) {
    for (int face = 1; face <= faces; ++face) scene.needLabel(clip, faceLabel(face));
}

void Die::yao() {
    clip_.timeline.gotoAndPlay(2);
    t_ = scene_.scope().after(rollTime, [this] { dianshu(); });
}

/// Of rolls that overlap, the first to end calls off the latest. Those between each bring another face.
void Die::dianshu() const {
    clip_.timeline.gotoAndStop(faceLabel(drawFace(scene_.random())));
    t_.stop();
}

LockedDice::LockedDice(Scene& scene, const Group& clips) {
    for (Element& clip : clips) {
        clip.on(Gesture::Tap, [this, &die = dice_.emplace_back(scene, clip)] { cFun(die); });
    }
}

void LockedDice::cFun(Die& die) const {
    if (std::ranges::none_of(dice_, &Die::awaitsFace)) die.yao();
}

void LockedDice::rest() const {
    for (const Die& die : dice_) die.rest();
}

}  // namespace pond
