/*
 * Sets up a scene that mostly plays by itself: its own timeline is stopped, the chrome supplies
 * controls and narration, and the settings hang further handlers on the chrome's events. The
 * animated form starts its film after the intro and again on a reset. The handlers hold references
 * to the scene's timelines and elements, so the scene must outlive them.
 */
#include "lessons/narrated_scene.h"

namespace pond {
namespace {

using Form = NarratedSettings::Form;
using Extra = NarratedSettings::Extra;

}  // namespace

NarratedScene::NarratedScene(Scene& scene, const NarratedSettings& settings)
    : scene_(scene), settings_(settings), chrome_(scene, settings.chrome) {
    scene.timeline().stop();
    if (settings.form == Form::Game1) chrome_.onReset(nullptr);
    if (settings.form == Form::Animated) setUpFilm(settings.filmEnd);
    setUpExtra(settings.extra);
}

void NarratedScene::setUpFilm(int lastFrame) {
    scene_.needFrames(scene_.root(), lastFrame);
    Timeline& film = scene_.timeline();
    film.onFrame(lastFrame, [&film] { film.stop(); });
    // Frame 1 is where the film waits during the intro, so both the first start and a reset enter
    // at frame 2.
    const auto go_on = [&film] { film.gotoAndPlay(2); };
    chrome_.afterIntro(go_on);
    chrome_.onReset(go_on, ResetSound::Silent);
    // Leaving early shows the timeline's very last frame, which may lie beyond `lastFrame`.
    chrome_.beforeNext([&film] { film.gotoAndStop(film.totalFrames()); });
}

void NarratedScene::setUpExtra(Extra extra) {
    switch (extra) {
        case Extra::None:
            break;
        case Extra::ReplayedClip:
            setUpReplayedClip(scene_.element("mc"));
            break;
        case Extra::GuideEndClip:
            setUpGuideEndClip(scene_.element("mc"));
            break;
        case Extra::AmbientLoop:
            // The member keeps the loop for as long as this behaviour lives; a local one would end
            // with this function.
            ambience_.emplace(scene_).qingwa();
            break;
        case Extra::Drift:
            drift_.emplace(scene_);
            break;
    }
}

void NarratedScene::setUpReplayedClip(Element& mc) {
    scene_.needFrames(mc, 2);
    chrome_.onReset([&mc] { mc.timeline.gotoAndPlay(2); });
}

void NarratedScene::setUpGuideEndClip(Element& mc) {
    // Both jumps depend on the scene file, so the label is demanded at set-up, before the guide's
    // end can need it.
    scene_.needLabel(mc, "f1");
    const auto over = [&mc] { mc.timeline.gotoAndPlay("f1"); };
    chrome_.afterGuide(over);
    chrome_.onReset([&mc] { mc.timeline.gotoAndStop(1); });
}

void NarratedScene::audit() {
    if (drift_) drift_->audit();
    if (settings_.form == Form::Animated) auditFilm();
}

void NarratedScene::auditFilm() const {
    Milliseconds spoken{};
    for (const auto& [name, sound] : scene_.sounds()) {
        // Sounds without text are not narration, and `s_g` is left out by name. The rest are
        // summed as if spoken one after another.
        if (name != "s_g" && !sound.text.empty()) spoken += sound.length;
    }
    // Frames become milliseconds here: at 10 frames a second, a `filmEnd` of 949 would allow
    // 94,900 ms of words, and 95,000 ms would be reported as 100 ms over.
    if (const auto over = spoken - 1000ms * settings_.filmEnd / framesPerSecond; over > 0ms) {
        scene_.fault(scene_.root(), "the film's words outlast it by " + std::to_string(over.count()) + " ms");
    }
}

}  // namespace pond
