/*
 * Checks, step by step, that the art fits what a tap will do with it, and reports misfits with
 * `scene.fault`. `auditEffects` visits each step with an `EffectAudit`; step types without an
 * overload of their own fall to the empty generic one. Most checks just read the scene, but the
 * one for Toggle really plays the clip, so it runs the stage's clock and rewinds the clip
 * afterwards.
 */
#include "scenes/tap/effect_audit.h"

#include "scenes/tap/effect_binder.h"

namespace pond {
namespace {

using namespace effect;

// `std::get_if` gives null for a null drawing as well as for another kind, so both count as no
// backdrop.
bool isBackdrop(const Element& element) {
    const auto* picture = std::get_if<Picture>(element.drawing.get());
    return picture && picture->backdrop;
}

struct EffectAudit {
    Scene& scene;
    int n;

    void operator()(const auto&) const {}
    void operator()(Play step) const { mustRest(step.clips); }
    void operator()(PlayIfResting step) const { mustRest(step.clips); }
    void operator()(PlayLabel step) const { mustRest(step.clips); }
    void operator()(GoTo step) const { mustRest(step.clips); }
    void operator()(GoToItem step) const { mustRest(step.clips); }

    void operator()(Replay step) const {
        for (const Element& clip : elementsOf(scene, step.clips, n)) {
            if (!clip.timeline.playing()) scene.fault(clip, clip.name + R"( is a hint: give it plays="yes")");
        }
    }

    void operator()(Toggle step) const {
        mustRest(step.own);
        Element& clip = scene.element(step.own);
        // 0 means it never stopped and 1 that it ran back to the start. On frame 1 the binder
        // would take an open clip for a closed one and never close it.
        if (restingFrameAfter(clip.timeline, "f1") <= 1) {
            scene.fault(clip, clip.name + R"( must stay open after "f1": put a <stop> before "f2")");
        }
        if (restingFrameAfter(clip.timeline, "f2") != 1) {
            scene.fault(clip, clip.name + R"( must come back to frame 1 after "f2": give it end="rewind")");
        }
    }

    void operator()(Sink step) const {
        const Element& past = scene.element(step.past);
        // Sink aims at `past.index() - 1`. With `past` at 3 it looks at child 2; index 0 is caught
        // first, as there is no child below it.
        if (past.index() == 0 || isBackdrop(*scene.root().children()[past.index() - 1])) {
            scene.fault(past, std::string{step.clip} +
                                  " would sink below the backdrop: put something before " + past.name);
        }
    }

    void operator()(Lift step) const {
        const Element& past = scene.element(step.past);
        if (scene.element(step.clip).index() < past.index() ||
            scene.element("_next").index() < past.index()) {
            scene.fault(past, "write " + std::string{step.clip} + " and the controls after " + past.name);
        }
    }

    void operator()(SlideApart) const {
        // Groups count from 1, so this is `bN` itself.
        const Element& left = elementsOf(scene, "b#", n)[1];
        if (left.pose.position.x <= EffectBinder::stopLine) {
            scene.fault(left, left.name + " never slides: its x must be more than " +
                                  std::to_string(EffectBinder::stopLine));
        }
    }

    void mustRest(Names clips) const {
        for (const Element& clip : elementsOf(scene, clips, n)) {
            if (clip.timeline.playing())
                scene.fault(clip, clip.name + R"( must wait for its tap: take away plays="yes")");
        }
    }

    /// Plays the clip from `label` and rewinds it afterwards. 0 if it never stops.
    int restingFrameAfter(Timeline& clip, std::string_view label) const {
        clip.gotoAndPlay(label);
        // Whole seconds, rounded up past the clip's length: 100 frames give 100 / 60 + 1 = 2
        // seconds, or 120 frames. A clip still playing then is taken to loop.
        scene.stage().runUntil(scene.stage().now() + 1s * (clip.totalFrames() / framesPerSecond + 1));
        const int frame = clip.playing() ? 0 : clip.currentFrame();
        clip.gotoAndStop(1);
        return frame;
    }
};

}  // namespace

void auditEffects(Scene& scene, const TapEffects& steps, int n) {
    for (const TapEffect& step : steps) std::visit(EffectAudit{scene, n}, step);
}

}  // namespace pond
