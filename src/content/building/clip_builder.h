// Gathers a clip's timeline from its attributes and the <frame>, <label>, <stop>, <jump> and <sound> in it.
#pragma once

#include "content/building/attributes.h"
#include "content/building/clip_time.h"
#include "content/building/recordings.h"
#include "content/scene_content.h"

namespace pond {

/// The scene's sounds. Each <sound> node is entered once, before any clip is built.
class SoundLibrary {
public:
    SoundLibrary(const Node& scene, Recordings& recordings, SceneContent& content);

    const Sound& of(const Node& sound) const { return *byNode_.at(&sound); }
    const Sound& named(std::string_view name) const;
    void addCue(Cue cue) { content_.cues.push_back(std::move(cue)); }

private:
    void gather(const Node& node);
    void enter(const Node& node);

    Recordings& recordings_;
    SceneContent& content_;
    std::map<const Node*, const Sound*> byNode_;
};

class ClipBuilder {
public:
    ClipBuilder(Element& clip, Attributes& attributes, SoundLibrary& sounds);

    ClipTime& time() { return time_; }
    static bool reads(const Node& node);
    void read(const Node& node);
    /// Takes the next frame for a <frame>, and returns its number.
    int addFrame(Attributes& attributes);
    /// Call when all that the clip holds has been built, for that decides its length.
    void finish();

private:
    enum class End { Stop, Loop, Rewind };

    void chooseVoice(Attributes& attributes);
    int cueFrameOf(const Node& sound);
    void stopAt(int frame);

    Element& clip_;
    SoundLibrary& sounds_;
    ClipTime time_;
    std::string_view frames_;
    Timeline::Plays plays_;
    End end_;
    int lastLook_ = 0;
};

}  // namespace pond
