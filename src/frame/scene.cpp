/*
 * Loads a scene's content, hangs its root in the holder's layer and lets the behaviour set itself
 * up, collecting faults instead of stopping at the first. Sounds go through `play`, which is
 * silent once there are faults or the scope has ended; spoken lines from clips first pass through
 * `speak`, which keeps them to one voice. Notices wait in `untold_` until `announce` sends them
 * on, and `unload` takes everything down again.
 */
#include "frame/scene.h"

#include <utility>

#include "frame/scene_slot.h"

namespace pond {
namespace {

/// A clip that loops over a long effect would otherwise pile up sounds without end.
constexpr size_t mostSoundsAtOnce = 16;

}  // namespace

Scene::Scene(SceneTree& tree, SceneSlot& holder, std::string path)
    : tree_(tree),
      holder_(holder),
      path_(std::move(path)),
      content_(tree.load(path_)),
      root_(holder.layer().add(std::move(content_.root))),
      scope_(tree.stage) {
    // Cues are hooked up before the timeline restarts, so that one on the first frame is already
    // in place.
    for (const Cue& cue : content_.cues) wire(cue);
    root_.restart();
    // Comes last, since the engine's constructor already uses the scene; until it returns,
    // `behaviour()` gives null.
    behaviour_ = tree.makeBehaviour(*this);
    if (!behaviour_) fault(root_, "the catalogue gives this scene no behaviour");
}

Scene::~Scene() = default;

std::string_view Scene::name() const {
    return sceneName(path_);
}

std::string Scene::sibling(std::string_view name) const {
    // For `Menu4/lession3/game1`, "game2" gives `Menu4/lession3/game2`. Without a slash, `npos` +
    // 1 wraps to 0 and the name stands alone.
    return path_.substr(0, path_.rfind('/') + 1).append(name);
}

Scene* Scene::opener() const {
    return holder_.owner();
}

Element& Scene::element(std::string_view name) {
    Element* found = root_.find(name);
    if (!found) {
        fault(root_, "there is no element " + inQuotes(name));
        // Owned by `standIns_`, so the reference stays good while set-up goes on to find further
        // faults. Being its child also marks the element for `fault`, which then adds nothing more
        // about it.
        found = &standIns_.add(std::make_unique<Element>());
        found->name = name;
    } else if (name.find('.') == std::string_view::npos && found->parent() != &root_) {
        fault(*found,
              inQuotes(name) + " lies in a group that turns, fades, masks or moves, not in the scene itself");
    }
    return *found;
}

Group Scene::group(std::string_view letters, int first, int last) {
    Group members;
    for (int number = first; number <= last; ++number)
        members.add(element(std::string{letters} + std::to_string(number)));
    return members;
}

const Sound& Scene::sound(std::string_view name) {
    if (!content_.sounds.contains(name)) fault(root_, "there is no sound " + inQuotes(name));
    // A missing name gets an empty sound here. Map entries do not move when others are added, so
    // callers may keep the reference.
    return content_.sounds[std::string{name}];
}

void Scene::needFrames(const Element& clip, int frames) {
    if (clip.timeline.totalFrames() >= frames) return;
    fault(clip,
          inQuotes(&clip == &root_ ? name() : clip.name) + " needs " + std::to_string(frames) + " frames");
}

void Scene::needLabel(const Element& clip, std::string_view label) {
    if (!clip.timeline.frameOf(label))
        fault(clip, inQuotes(clip.name) + " needs the label " + inQuotes(label));
}

void Scene::fault(const Element& element, const std::string& what) {
    if (element.parent() == &standIns_) return;  // That it is missing has been said.
    addFault({sceneFile(path_), std::max(element.line, 1), what});
}

void Scene::fault(const Sound& sound, const std::string& what) {
    addFault(faultAt(sound, what));
}

/// Each fault is said once.
void Scene::addFault(const Fault& fault) {
    if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(fault);
}

Fault Scene::faultAt(const Sound& sound, const std::string& what) const {
    const auto found = content_.soundPlaces.find(sound.name);
    Fault fault = found != content_.soundPlaces.end() ? found->second : Fault{sceneFile(path_), 1, {}};
    // The recorded place may carry words of its own, which are kept after the new ones.
    fault.what = what + fault.what;
    return fault;
}

Channel Scene::play(const Sound& sound, Scope::Action onComplete) {
    // The empty channel means that nothing was started, and `onComplete` will not run either.
    if (scope_.ended() || !faults_.empty()) return {};
    notify(Notice::Kind::Sound, sound.name);
    // Finished sounds are dropped here, or the list would grow with every sound played.
    std::erase_if(started_, [](const auto& entry) { return !entry.second.running(); });
    return started_.emplace_back(&sound, scope_.play(sound, std::move(onComplete))).second;
}

std::vector<const Sound*> Scene::playing() const {
    std::vector<const Sound*> sounds;
    for (const auto& [sound, channel] : started_) {
        if (channel.running()) sounds.push_back(sound);
    }
    return sounds;
}

void Scene::hushClips(std::function<bool()> quiet) {
    // Stops only the line being spoken now; `quiet` is asked afresh before each later one.
    clipVoice_.second.stop();
    clipsQuiet_ = std::move(quiet);
}

void Scene::trace(std::string line) {
    notify(Notice::Kind::Trace, std::move(line));
}

void Scene::close() const {
    // The slot may hold another scene by now, which must not be closed in this one's place.
    if (holder_.scene() == this) holder_.close();
}

void Scene::wire(const Cue& cue) {
    Element* clip = cue.clip;
    clip->timeline.onFrame(cue.frame, [this, clip, &sound = content_.sounds.at(cue.sound)] {
        // Sounds with words take the single clip voice and are not counted against the limit; the
        // others are skipped while 16 sounds are running.
        if (!sound.text.empty()) return speak(*clip, sound);
        if (playing().size() < mostSoundsAtOnce) play(sound);
    });
    clip->timeline.onInterrupt([this, clip] {
        // Another clip may have taken over the voice since, and its line must go on.
        if (clipVoice_.first == clip) clipVoice_.second.stop();
    });
}

void Scene::speak(const Element& clip, const Sound& line) {
    // Asked before the stop, so a clip that must keep quiet does not cut off the line of another.
    if (clipsQuiet_ && clipsQuiet_()) return;
    clipVoice_.second.stop();
    clipVoice_ = {&clip, play(line)};
}

void Scene::announce() {
    // Set first, so that the notice of loading goes straight out, ahead of those that waited.
    announced_ = true;
    notify(Notice::Kind::Loaded);
    for (const Notice& notice : std::exchange(untold_, {})) stage().platform().notify(notice);
}

void Scene::unload() {
    // Inner scenes go first, then this scene's timers and listeners, and the elements they refer
    // to last.
    for (SceneSlot* slot : slots_) slot->close();
    scope_.end();
    stage().discard(root_);
}

void Scene::notify(Notice::Kind kind, std::string text) {
    const Notice notice{kind, path_, std::move(text)};
    announced_ ? stage().platform().notify(notice) : untold_.push_back(notice);
}

}  // namespace pond
