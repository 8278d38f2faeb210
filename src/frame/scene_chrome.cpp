#include "frame/scene_chrome.h"

namespace pond {
namespace {

struct ChromeForm {
    std::string_view scene;
    std::string_view intro;
    Time introDelay = 1000ms;
    std::string_view guide;
    Narration onGuide = Narration::Stop;
    std::string_view successor;
    Narration onNext = Narration::Stop;
    bool prev = false;
    bool back = true;
};

using enum Narration;

constexpr ChromeForm forms[] = {
    {.scene = "qingjing", .intro = "s_qj", .guide = "s_qj1"},
    {.scene = "renzhi1", .intro = "s_r", .guide = "s_r1", .successor = "renzhi2", .onNext = Keep},
    {.scene = "renzhi2", .guide = "s_r2", .onGuide = Keep, .prev = true},
    {.scene = "game1", .intro = "s_g", .introDelay = 100ms, .guide = "s_g1", .successor = "game2"},
    {.scene = "game2", .guide = "s_g2", .onGuide = Keep, .successor = "game3", .prev = true},
    {.scene = "game3", .guide = "s_g3", .onGuide = Keep, .successor = "game4", .prev = true},
    {.scene = "game4", .guide = "s_g4", .onGuide = Keep, .prev = true},
    {.scene = "baobao", .intro = "s_b", .guide = "s_b1"},
    {.scene = "baobao1", .guide = "s_b1", .back = false},
    {.scene = "baobao2", .guide = "s_b2", .back = false},
};

ChromeForm formOf(std::string_view scene, const ChromeOptions& options) {
    const auto* usual = std::ranges::find(forms, scene, &ChromeForm::scene);
    ChromeForm form = usual != std::end(forms) ? *usual : ChromeForm{.back = false};
    form.introDelay = options.introDelay.value_or(form.introDelay);
    form.guide = options.guide.value_or(form.guide);
    form.onGuide = options.onGuide.value_or(form.onGuide);
    form.successor = options.successor.value_or(form.successor);
    form.onNext = options.onNext.value_or(form.onNext);
    return form;
}

}  // namespace

SceneChrome::SceneChrome(Scene& scene, const ChromeOptions& options) : scene_(scene) {
    const ChromeForm form = formOf(scene.name(), options);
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

void SceneChrome::nextF(std::string_view successor, Narration narration) {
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
