/*
 * Turns steps into actions in two stages. At set-up `bind` picks an `actionOf` for each step,
 * which looks up its elements, sounds and labels and returns a closure; a tap then just runs the
 * closures in the order of the table. Compound steps are built from simpler ones through `bind` or
 * another `actionOf`. The closures share the binder's current slide, latest reshow set and locked
 * items, and capture `this`, so the binder must outlive them.
 */
#include "scenes/tap/effect_binder.h"

#include "content/markup/values.h"

namespace pond {
namespace {

using namespace effect;
using Action = EffectBinder::Action;

constexpr Time voiceDelay = 1000ms;
constexpr Time reshowDelay = 500ms;

// Puts `n` in place of the first "#" only: "s_hw#" with 2 gives "s_hw2". A name without the mark
// stays as it is.
std::string numbered(std::string_view pattern, int n) {
    std::string name{pattern};
    if (const size_t mark = name.find('#'); mark != std::string::npos)
        name.replace(mark, 1, std::to_string(n));
    return name;
}

// For "mc.a1..3" `dots` is 5, the last non-digit before it is the "a" at 3, and so the run is
// "mc.a" from 1 to 3. `std::stoi` stops at the first dot, and throws if either number is absent.
Group runOf(Scene& scene, const std::string& run, size_t dots) {
    const size_t digits = run.find_last_not_of("0123456789", dots - 1) + 1;
    return scene.group(run.substr(0, digits), std::stoi(run.substr(digits)), std::stoi(run.substr(dots + 2)));
}

template <typename Change>
Action onEach(Group elements, Change change) {
    return [elements = std::move(elements), change] { std::ranges::for_each(elements, change); };
}

// Only the frame counts, not whether the clip plays. A clip stopped on a later frame is therefore
// not at rest, which is how Toggle knows an open one.
bool atRest(const Element& clip) {
    return clip.timeline.currentFrame() == 1;
}

}  // namespace

// Keeps the order in which the names are written; SlideApart relies on it to tell `bN` from `cN`.
// The number goes in before the search for "..", so a run may contain "#" too.
Group elementsOf(Scene& scene, Names names, int n) {
    Group elements;
    for (const std::string_view word : wordsOf(names)) {
        const std::string name = numbered(word, n);
        if (const size_t dots = name.find(".."); dots == std::string::npos) {
            elements.add(scene.element(name));
        } else {
            for (Element& member : runOf(scene, name, dots)) elements.add(member);
        }
    }
    return elements;
}

Action EffectBinder::bind(const TapEffects& steps, int n) {
    std::vector<Action> actions;
    for (const TapEffect& step : steps) {
        actions.push_back(std::visit([this, n](auto known) { return actionOf(known, n); }, step));
    }
    return [actions = std::move(actions)] {
        for (const Action& action : actions) action();
    };
}

// `frames` is the highest frame the step relies on, so the demand is made at set-up and not at the
// first tap.
Group EffectBinder::clipsOf(Names names, int n, int frames) const {
    Group clips = elementsOf(scene_, names, n);
    for (const Element& clip : clips) scene_.needFrames(clip, frames);
    return clips;
}

Action EffectBinder::actionOf(TapSound, int n) {
    return actionOf(Voice{"sond"}, n);
}

Action EffectBinder::actionOf(Hush, int) {
    return [this] { chrome_.hush(); };
}

Action EffectBinder::actionOf(Voice step, int n) {
    return [this, &voice = scene_.sound(numbered(step.sound, n))] { chrome_.say(voice); };
}

Action EffectBinder::actionOf(VoiceLater step, int n) {
    // No handle is kept, so a later tap does not call this off: taps at 0 and 0.4 s speak at 1.0
    // and 1.4 s.
    return [this, speak = bind({Hush{}, Voice{step.sound}}, n)] { scene_.scope().after(voiceDelay, speak); };
}

Action EffectBinder::actionOf(Play step, int n) {
    return onEach(clipsOf(step.clips, n, 2), [](Element& clip) { clip.timeline.gotoAndPlay(2); });
}

Action EffectBinder::actionOf(PlayIfResting step, int n) {
    return onEach(clipsOf(step.clips, n, 2), [](Element& clip) {
        if (atRest(clip)) clip.timeline.gotoAndPlay(2);
    });
}

Action EffectBinder::actionOf(Replay step, int n) {
    return onEach(clipsOf(step.clips, n, 2), [](Element& clip) { clip.timeline.gotoAndPlay(1); });
}

Action EffectBinder::actionOf(PlayLabel step, int n) {
    const Group clips = elementsOf(scene_, step.clips, n);
    for (const Element& clip : clips) scene_.needLabel(clip, step.label);
    return onEach(clips, [step](Element& clip) { clip.timeline.gotoAndPlay(step.label); });
}

Action EffectBinder::actionOf(Toggle step, int n) {
    // With both clips at rest, a tap for `b1` opens it and leaves `b2` alone. A tap for `b2` then
    // opens `b2` and sends `b1` to "f2". Tapping an open clip's item again does not restart it.
    return [&own = scene_.element(step.own), open = actionOf(PlayLabel{step.own, "f1"}, n),
            &other = scene_.element(step.other), close = actionOf(PlayLabel{step.other, "f2"}, n)] {
        if (atRest(own)) open();
        if (!atRest(other)) close();
    };
}

Action EffectBinder::actionOf(GoTo step, int n) {
    return onEach(clipsOf(step.clips, n, step.frame),
                  [step](Element& clip) { clip.timeline.gotoAndStop(step.frame); });
}

Action EffectBinder::actionOf(GoToItem step, int n) {
    // Item 3 with offset +1 goes to frame 4, and the clip is asked for that many frames.
    return actionOf(GoTo{step.clips, n + step.offset}, n);
}

Action EffectBinder::actionOf(Rewind step, int n) {
    return actionOf(GoTo{step.clips, 1}, n);
}

Action EffectBinder::actionOf(Show step, int n) {
    return onEach(elementsOf(scene_, step.elements, n), [](Element& element) { element.setVisible(true); });
}

Action EffectBinder::actionOf(Hide step, int n) {
    return onEach(elementsOf(scene_, step.elements, n), [](Element& element) { element.setVisible(false); });
}

Action EffectBinder::actionOf(ShowOnly step, int n) {
    // Hide must come first: the member is usually in the group too, and would otherwise vanish
    // again.
    return bind({Hide{step.group}, Show{step.member}}, n);
}

Action EffectBinder::actionOf(ReshowLater step, int n) {
    const Action show = actionOf(Show{step.elements}, n);
    return [this, show] {
        // The timer reads `chuxian_` when it fires, not when it is set. With taps on item 1 at 0 s
        // and item 2 at 0.3 s, both timers, at 0.5 and 0.8 s, show the set of item 2.
        chuxian_ = show;
        scene_.scope().after(reshowDelay, [this] { chuxian_(); });
    };
}

Action EffectBinder::actionOf(Restore step, int n) {
    // Positions are noted while binding, so bind before anything moves the elements. Frames and
    // visibility are not restored.
    std::vector<std::pair<Element*, Point>> starts;
    for (Element& element : elementsOf(scene_, step.elements, n))
        starts.emplace_back(&element, element.pose.position);
    return [starts = std::move(starts)] {
        for (const auto& [element, start] : starts) element->pose.position = start;
    };
}

Action EffectBinder::actionOf(Sink step, int) {
    return [&clip = scene_.element(step.clip), &past = scene_.element(step.past)] {
        // The index is read at the tap, since earlier moves may have shifted `past`.
        clip.setIndex(past.index() - 1);
    };
}

Action EffectBinder::actionOf(Lift step, int) {
    return [&clip = scene_.element(step.clip), &past = scene_.element(step.past)] {
        clip.setIndex(past.index() + 1);
    };
}

Action EffectBinder::actionOf(SlideApart step, int n) {
    const Action move = [this, step, pair = elementsOf(scene_, "b# c#", n)] {
        yidong(pair[1], pair[2], step.step);
    };
    return [this, move] {
        // One handle serves all items, so a tap on another item ends the slide under way and at
        // most one pair moves.
        slide_.stop();
        slide_ = scene_.scope().on(Trigger::Tick, move);
    };
}

void EffectBinder::yidong(Element& left, Element& right, double step) const {
    // Tested before the move, so the clip can end beyond the line: from 1250 with step 30 it goes
    // to 1220, then 1190, and stops on the next tick.
    if (left.pose.position.x <= stopLine) return slide_.stop();
    left.pose.position.x -= step;
    right.pose.position.x += step;
}

Action EffectBinder::actionOf(EndSlide, int) {
    return [this] { slide_.stop(); };
}

Action EffectBinder::actionOf(PointerOff step, int n) {
    return onEach(elementsOf(scene_, step.elements, n),
                  [](Element& element) { element.pointerEnabled = false; });
}

Action EffectBinder::actionOf(LockItem, int n) {
    // Takes effect from the next tap; the steps after this one in the same list still run.
    return [this, n] { locked_.insert(n); };
}

}  // namespace pond
