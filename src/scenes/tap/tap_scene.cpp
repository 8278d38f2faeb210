#include "scenes/tap/tap_scene.h"

#include "scenes/tap/effect_audit.h"

namespace pond {

TapScene::TapScene(Scene& scene, const TapSettings& settings)
    : scene_(scene),
      settings_(settings),
      gate_(settings.gate.empty() ? nullptr : &scene.element(settings.gate)),
      chrome_(scene, {.onNext = settings.onNext}),
      effects_(scene, chrome_),
      pieces_(scene, elementsOf(scene, settings.draggable, 0)) {
    scene.timeline().stop();
    if (settings.script) settings.script(scene);
    for (Element& item : scene.group("a", settings.items)) wireItem(item);
    wireChrome();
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
    if (!settings_.byItem.empty()) std::ranges::copy(settings_.byItem.at(n - 1), std::back_inserter(steps));
    return steps;
}

void TapScene::wireItem(Element& item) {
    const int n = itemNumber(item);
    item.on(Gesture::Tap, [this, n, aFun = effects_.bind(stepsOf(n), n)] {
        if (takesTap(n)) aFun();
    });
}

bool TapScene::takesTap(int n) const {
    return !effects_.locked(n) && (!gate_ || gate_->timeline.currentFrame() == 2);
}

void TapScene::wireChrome() {
    chrome_.beforeNext([this, tidy = effects_.bind(settings_.next)] {
        tidy();
        if (ambience_) ambience_->stop();
    });
    if (settings_.reset.empty()) return;
    chrome_.onReset([this, restore = effects_.bind(settings_.reset)] {
        effects_.unlockItems();
        restore();
    });
}

void TapScene::audit() {
    if (const Element* spare = scene_.root().find("a" + std::to_string(settings_.items + 1))) {
        scene_.fault(*spare,
                     spare->name + " does nothing: the last item is a" + std::to_string(settings_.items));
    }
    if (drift_) drift_->audit();
    auditEffects(scene_, settings_.reset);
    for (int n = 1; n <= settings_.items; ++n) auditEffects(scene_, stepsOf(n), n);
}

}  // namespace pond
