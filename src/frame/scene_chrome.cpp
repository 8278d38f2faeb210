#include "frame/scene_chrome.h"

namespace pond {
namespace {

struct ChromeForm {
    std::string intro;
    Time introDelay = 1000ms;
    std::string guide;
    Narration onGuide = Narration::Stop;
    std::string successor;
    Narration onNext = Narration::Stop;
    bool prev = false;
    bool back = false;
};

using enum Narration;

ChromeForm formOf(const Scene& scene, const ChromeOptions& options) {
    ChromeForm form;
    if (const auto place = placeOf(scene.name())) {
        const std::string successor = successorOf(place->scene);
        form = {.intro = place->intro,
                .introDelay = place->introDelay,
                .guide = place->guide,
                .onGuide = place->onGuide,
                .successor = scene.tree().catalogued(scene.sibling(successor)) ? successor : "",
                .onNext = place->onNext,
                .prev = place->slot == Slot::Successor,
                .back = place->slot == Slot::Menu || place->slot == Slot::Successor};
    }
    form.introDelay = options.introDelay.value_or(form.introDelay);
    form.guide = options.guide.value_or(form.guide);
    form.onGuide = options.onGuide.value_or(form.onGuide);
    form.onNext = options.onNext.value_or(form.onNext);
    return form;
}

}  // namespace

SceneChrome::SceneChrome(Scene& scene, const ChromeOptions& options) : scene_(scene) {
    const ChromeForm form = formOf(scene, options);
    if (!form.intro.empty()) {
        scene.scope().after(form.introDelay, [this, &intro = scene.sound(form.intro)] { bf(intro); });
    }
    if (!form.guide.empty()) {
        Element& yindao = scene.element("yindao");
        scene.needFrames(yindao, 2);
        yindao.on(Gesture::Tap, [this, form, &yindao, &guide = scene.sound(form.guide)] {
            yindaoF(yindao.timeline, guide, form.onGuide);
        });
    }
    if (!form.successor.empty()) {
        ld2_.emplace(scene);
        scene.onTap("_next", [this, form] { nextF(form.successor, form.onNext); });
    }
    if (form.prev) scene.onTap("_prev", [this] { prevF(); });
    if (form.back) scene.onTap("back", [this] { backF(); });
}

void SceneChrome::onReset(Step restore, ResetSound sound) {
    scene_.onTap("fanhui", [this, restore = std::move(restore), sound] {
        if (restore) restore();
        if (sound == ResetSound::Click) scene_.DJ();
    });
}

void SceneChrome::say(const Sound& sound, Step onComplete) {
    sc_ = scene_.play(sound, std::move(onComplete));
}

void SceneChrome::raiseSuccessor() const {
    if (ld2_) ld2_->layer().raise();
}

void SceneChrome::bf(const Sound& intro) {
    say(intro, afterIntro_);
    if (covered()) hush();
}

void SceneChrome::yindaoF(Timeline& yindao, const Sound& guide, Narration narration) {
    const bool idle = yindao.currentFrame() == 1;
    if (narration == Stop || !idle) hush();
    yindao.gotoAndStop(idle ? 2 : 1);
    if (idle) say(guide, afterGuide_);
}

void SceneChrome::nextF(const std::string& successor, Narration narration) {
    if (beforeNext_) beforeNext_();
    if (narration == Stop) hush();
    scene_.hushClips([this] { return covered(); });
    ld2_->open(scene_.sibling(successor));
    scene_.DJ();
}

void SceneChrome::prevF() const {
    // The opener is still covered, but the next step may start its film.
    if (Scene* opener = scene_.opener()) opener->hushClips(nullptr);
    if (beforePrev_) beforePrev_();
    scene_.DJ();
    scene_.close();
}

void SceneChrome::backF() const {
    scene_.DJ();
    scene_.stage().raise(xiezai);
}

}  // namespace pond
