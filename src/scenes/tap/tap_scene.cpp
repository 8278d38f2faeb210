/*
 * Builds a scene from one row of settings and answers its taps. All steps are bound during
 * construction, so a tap only passes the lock and the gate and runs the list ready for its number.
 * Reset and next have lists of their own. The row is kept by reference and must outlive the scene.
 */
#include "scenes/tap/tap_scene.h"

#include "scenes/tap/effect_audit.h"

namespace pond {

TapScene::TapScene(Scene& scene, const TapSettings& settings)
    : scene_(scene),
      settings_(settings),
      gate_(settings.gate.empty() ? nullptr : &scene.element(settings.gate)),
      chrome_(scene, settings.chrome),
      effects_(scene, chrome_),
      pieces_(scene, elementsOf(scene, settings.draggable, 0)),
      onReset_(effects_.bind(settings.reset)),
      onNext_(effects_.bind(settings.next)) {
    scene.timeline().stop();
    if (settings.script) settings.script(scene);
    for (int n = 1; n <= settings.items; ++n) onItem_.push_back(effects_.bind(stepsOf(n), n));
    scene.group("a", settings.items).on(Gesture::Tap, [this](Element& item) { aFun(itemNumber(item)); });
    if (!settings.reset.empty()) chrome_.onReset([this] { fanhuiF(); });
    chrome_.beforeNext([this] { tidyForNext(); });
    // Comes after the other lists are bound, so that each Restore among them has noted its
    // positions before these steps change anything.
    effects_.bind(settings.start)();
    if (settings.life == TapSettings::Life::Ambience) ambience_.emplace(scene).qingwa();
    if (settings.life == TapSettings::Life::Drifting) drift_.emplace(scene);
}

void TapScene::qingwa() {
    if (ambience_) ambience_->qingwa();
}

TapEffects TapScene::stepsOf(int n) const {
    TapEffects steps = settings_.sound;
    std::ranges::copy(settings_.tap, std::back_inserter(steps));
    // `at` throws during set-up if a row has some lists but fewer than `items`.
    if (!settings_.byItem.empty()) std::ranges::copy(settings_.byItem.at(n - 1), std::back_inserter(steps));
    return steps;
}

void TapScene::aFun(int n) const {
    // A refused tap is dropped whole, its sound included.
    if (effects_.locked(n) || (gate_ && gate_->timeline.currentFrame() != 2)) return;
    onItem_[n - 1]();
}

void TapScene::fanhuiF() {
    effects_.unlockItems();
    onReset_();
}

void TapScene::tidyForNext() const {
    onNext_();
    if (ambience_) ambience_->stop();
}

void TapScene::audit() {
    // Looks just one past the end: with 7 items, for `a8`.
    if (const Element* spare = scene_.root().find("a" + std::to_string(settings_.items + 1))) {
        scene_.fault(*spare,
                     spare->name + " does nothing: the last item is a" + std::to_string(settings_.items));
    }
    if (drift_) drift_->audit();
    auditEffects(scene_, settings_.reset);
    for (int n = 1; n <= settings_.items; ++n) auditEffects(scene_, stepsOf(n), n);
}

}  // namespace pond
