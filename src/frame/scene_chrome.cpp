/*
 * Wires a scene's buttons and narration from its place in the chain, all but the reset in the
 * constructor. A control is wired only if the place or the options call for it, so a scene without
 * a place gets at most a guide. The handlers share `sc_`, the narration started last, and `ld2_`,
 * the slot for the successor. The steps around them are read when a handler runs, so they can be
 * set after construction.
 */
#include "frame/scene_chrome.h"

namespace pond {
namespace {

/// The scene's place in the chain with the row's options over it, and the successor, if its lesson has it.
struct ChromeForm {
    ChainPlace place;
    std::string successor;
};

using enum Narration;

ChromeForm formOf(const Scene& scene, const ChromeOptions& options) {
    ChromeForm form;
    if (const auto place = placeOf(scene.name())) {
        const std::string successor = successorOf(place->scene);
        form = {*place, scene.tree().catalogued(scene.sibling(successor)) ? successor : ""};
    }
    ChainPlace& place = form.place;
    place.introDelay = options.introDelay.value_or(place.introDelay);
    place.guide = options.guide.value_or(place.guide);
    place.onGuide = options.onGuide.value_or(place.onGuide);
    place.onNext = options.onNext.value_or(place.onNext);
    return form;
}

}  // namespace

SceneChrome::SceneChrome(Scene& scene, const ChromeOptions& options) : scene_(scene) {
    const auto [place, successor] = formOf(scene, options);
    if (!place.intro.empty()) {
        scene.scope().after(place.introDelay, [this, &intro = scene.sound(place.intro)] { bf(intro); });
    }
    if (!place.guide.empty()) {
        Element& yindao = scene.element("yindao");
        scene.needFrames(yindao, 2);
        // The guide button beckons where nothing speaks first, so that the child finds the voice.
        if (!place.intro.empty()) scene.element("yindao.beckon").timeline.gotoAndStop(1);
        yindao.on(Gesture::Tap, [this, &yindao, &guide = scene.sound(place.guide), onGuide = place.onGuide] {
            yindaoF(yindao.timeline, guide, onGuide);
        });
    }
    if (!successor.empty()) {
        // `nextF` uses `ld2_` unchecked, so the slot has to exist before the button is wired.
        ld2_.emplace(scene);
        Element& next = scene.element("_next");
        next.pose.alpha = 1;
        next.pointerEnabled = true;
        next.on(Gesture::Tap, [this, successor, onNext = place.onNext] { nextF(successor, onNext); });
    }
    if (place.slot == Slot::Successor) scene.onTap("_prev", [this] { prevF(); });
    if (place.slot == Slot::Menu || place.slot == Slot::Successor) scene.onTap("back", [this] { backF(); });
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
    // The intro's timer goes on when the successor opens, so it can come due beneath it; the sound
    // is then stopped at once.
    if (covered()) hush();
}

void SceneChrome::yindaoF(Timeline& yindao, const Sound& guide, Narration narration) {
    // Frame 1 is idle, and frame 2 means that the guide has been asked for. A tap on frame 2
    // hushes it, even with `Keep`, and starts nothing.
    const bool idle = yindao.currentFrame() == 1;
    if (narration == Stop || !idle) hush();
    yindao.gotoAndStop(idle ? 2 : 1);
    if (idle) say(guide, afterGuide_);
}

void SceneChrome::nextF(const std::string& successor, Narration narration) {
    if (beforeNext_) beforeNext_();
    if (narration == Stop) hush();
    // The successor arrives only in a later turn, so `covered` has to be asked again then, not
    // once here.
    scene_.hushClips([this] { return covered(); });
    ld2_->open(scene_.sibling(successor));
    scene_.DJ();
}

void SceneChrome::prevF() const {
    // The opener is still covered, but the next step may start its film.
    if (Scene* opener = scene_.opener()) opener->hushClips(nullptr);
    if (beforePrev_) beforePrev_();
    scene_.DJ();
    // This comes last, since it ends the scene that the lines above still use.
    scene_.close();
}

void SceneChrome::backF() const {
    scene_.DJ();
    scene_.stage().raise(xiezai);
}

}  // namespace pond
