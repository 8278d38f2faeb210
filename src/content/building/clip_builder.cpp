/*
 * Registers the scene's sounds, then turns the timing nodes of one clip into labels, jumps, stops
 * and cues. SoundLibrary gathers the whole tree in its constructor, so a clip can name a sound
 * that is written further on. A ClipBuilder chooses its voice first, since "#" times depend on it,
 * then takes nodes through `read` and `addFrame`. `finish` comes last and fixes the length from
 * the latest frame that was named.
 */
#include "content/building/clip_builder.h"

namespace pond {

using enum Timeline::Plays;

SoundLibrary::SoundLibrary(const Node& scene, Recordings& recordings, SceneContent& content)
    : recordings_(recordings), content_(content) {
    gather(scene);
}

const Sound& SoundLibrary::named(std::string_view name) const {
    const auto found = content_.sounds.find(name);
    if (found == content_.sounds.end()) throw Malformed{"there is no sound " + inQuotes(name)};
    return found->second;
}

void SoundLibrary::gather(const Node& node) {
    if (node.tag == "sound") blaming(node, [&] { enter(node); });
    for (const Node& child : node.children) gather(child);
}

void SoundLibrary::enter(const Node& node) {
    Attributes attributes{node};
    const std::string_view effect = attributes.text("effect");
    // Equal means that both are there or both are missing, and either is refused.
    if (effect.empty() == node.text.empty()) throw Malformed{"a <sound> has either words or an effect"};
    Sound sound = effect.empty() ? recordings_.spoken(node.text) : recordings_.effect(effect);
    // A line with no recording is for the recorder to find; an effect is made by hand.
    if (sound.file.empty() && !effect.empty())
        content_.flaws.push_back(node.fault("there is no recording of " + inQuotes(effect)));
    sound.name = attributes.text("name");
    if (content_.sounds.contains(sound.name)) throw Malformed{"two sounds are named " + inQuotes(sound.name)};
    // The number counts the sounds entered so far, effects included: an unnamed line that comes
    // third is "line3".
    if (sound.name.empty())
        sound.name = effect.empty() ? "line" + std::to_string(byNode_.size() + 1) : effect;
    content_.soundPlaces.emplace(sound.name, node.fault(""));
    // The key is the node's address, so the scene must not be copied or moved while sounds are
    // looked up. `emplace` keeps an entry that exists, so an unnamed effect used twice shares one
    // Sound.
    byNode_[&node] = &content_.sounds.emplace(sound.name, sound).first->second;
}

ClipBuilder::ClipBuilder(Element& clip, Attributes& attributes, SoundLibrary& sounds)
    : clip_(clip),
      sounds_(sounds),
      frames_(attributes.text("frames")),
      plays_(attributes.choice<Timeline::Plays>("plays",
                                                {{"no", WhenTold}, {"yes", AtOnce}, {"shown", WhenShown}})),
      end_(attributes.choice<End>("end",
                                  {{"stop", End::Stop}, {"loop", End::Loop}, {"rewind", End::Rewind}})) {
    // The text of "frames" is only stored so far, because a length such as "#end" cannot be read
    // until the voice is chosen.
    clip.isClip = true;
    chooseVoice(attributes);
}

/// The voice is the sound that the clip names, else the first line that it speaks itself.
void ClipBuilder::chooseVoice(Attributes& attributes) {
    if (const std::string_view voice = attributes.text("voice"); !voice.empty()) {
        // A lead of 12 frames makes the voice start at frame 13. The lead itself cannot use "#"
        // times, as there is no voice yet.
        return time_.follow(sounds_.named(voice), 1 + time_.framesIn(attributes.text("lead")));
    }
    for (const Node& child : attributes.node().children) {
        // Effects are passed over, and so are named lines without a time, for which the frame is
        // 0.
        if (child.tag == "sound" && !child.text.empty() && cueFrameOf(child) > 0) {
            return time_.follow(sounds_.of(child), cueFrameOf(child));
        }
    }
}

bool ClipBuilder::reads(const Node& node) {
    return node.tag == "sound" || node.tag == "label" || node.tag == "stop" || node.tag == "jump";
}

void ClipBuilder::read(const Node& node) {
    Attributes attributes{node};
    if (node.tag == "sound") {
        // Marks the attributes that are used elsewhere as read, so that `finish` below complains
        // only about others.
        for (const auto* known : {"name", "effect", "at"}) attributes.text(known);
        if (const int frame = cueFrameOf(node)) sounds_.addCue({&clip_, frame, sounds_.of(node).name});
    } else {
        const int frame = time_.frameOf(attributes.requiredText("at"));
        if (node.tag == "label") clip_.timeline.addLabel(frame, std::string{attributes.requiredText("name")});
        if (node.tag == "jump") clip_.timeline.addJump(frame, time_.frameOf(attributes.requiredText("to")));
        if (node.tag == "stop") stopAt(frame);
    }
    attributes.finish();
}

/// 0 for a named sound without a time, which is there for the scene's behaviour to play.
int ClipBuilder::cueFrameOf(const Node& sound) {
    Attributes attributes{sound};
    if (!attributes.text("at").empty()) return time_.frameOf(attributes.text("at"));
    if (!attributes.text("name").empty()) return 0;
    // Without a time or a name, the sound goes to the latest frame node's frame. If there is none
    // yet it goes to frame 2, the first that a clip held on frame 1 comes to once it plays.
    return time_.reach(lastLook_ > 0 ? lastLook_ : 2);
}

int ClipBuilder::addFrame(Attributes& attributes) {
    // Counts up from 0, so the first frame node gets frame 1; reaching it makes the clip long
    // enough to hold it.
    time_.reach(++lastLook_);
    if (const std::string_view label = attributes.text("label"); !label.empty()) {
        clip_.timeline.addLabel(lastLook_, std::string{label});
    }
    return lastLook_;
}

void ClipBuilder::finish() {
    const int named = time_.lastFrame();
    // A written length wins over the frames that were named, even when it is shorter.
    const int total = frames_.empty() ? named : time_.frameOf(frames_);
    // Only the scene's root has no parent here. Unless it plays at once it is stopped on frame 1,
    // so anything timed in it would wait there.
    if (!clip_.parent() && named > 1 && frames_.empty() && plays_ != AtOnce) {
        throw Malformed{"something timed stands outside every <clip>, and the scene itself has no frames"};
    }
    clip_.timeline.define(total, plays_);
    if (end_ == End::Stop) stopAt(total);
    if (plays_ != AtOnce) stopAt(1);
    // A clip that plays by itself must get past frame 1 once, so it is stopped on its way back there.
    if (plays_ == AtOnce && end_ == End::Rewind) {
        clip_.timeline.onFrame(total, [&timeline = clip_.timeline, total] {
            // With a single frame the clip is already on frame 1, and there is nothing to go back
            // to.
            if (total > 1) timeline.gotoAndStop(1);
        });
    }
}

// The handler keeps a reference to the timeline inside the element, so the element must stay at
// its address for as long as the timeline may run.
void ClipBuilder::stopAt(int frame) {
    clip_.timeline.onFrame(frame, [&timeline = clip_.timeline] { timeline.stop(); });
}

}  // namespace pond
