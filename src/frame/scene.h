// A loaded scene file together with its behaviour, and all that the behaviour can ask of it.
#pragma once

#include "content/scene_content.h"
#include "frame/behaviour.h"
#include "frame/group.h"
#include "stage/scope.h"

namespace pond {

class SceneSlot;

/// The event that `back` raises in every activity; the lesson menu answers by closing its slot.
inline constexpr const char* xiezai = "xiezai";

/// What all the scenes of a running app share.
struct SceneTree {
    Stage& stage;
    std::function<SceneContent(const std::string& path)> load;  ///< Throws `Unloadable`.
    MakeBehaviour makeBehaviour;
    std::function<bool(const std::string& path)> catalogued;  ///< Whether the catalogue has a scene there.
    /// Hears of a scene that could not be shown, and what is wrong with it; the slot stays empty.
    std::function<void(const std::string& path, const std::vector<Fault>& faults)> refused;
    std::function<void()> click = [] {};  ///< Set by the home scene, which owns the sound.
};

class Scene {
public:
    /// Puts the content into `holder` and sets it up. Throws `Unloadable` if there is no content to put.
    Scene(SceneTree& tree, SceneSlot& holder, std::string path);
    ~Scene();

    /// Like "Menu4/lession3/game1".
    const std::string& path() const { return path_; }
    /// Like "game1".
    std::string_view name() const;
    /// The path of the scene of that name in this scene's folder.
    std::string sibling(std::string_view name) const;

    SceneTree& tree() const { return tree_; }
    Stage& stage() const { return tree_.stage; }
    Element& root() const { return root_; }
    Timeline& timeline() const { return root_.timeline; }
    /// Owns the scene's timers and listeners, which end when it closes.
    Scope& scope() { return scope_; }
    Behaviour* behaviour() const { return behaviour_.get(); }
    Scene* opener() const;
    const std::vector<SceneSlot*>& slots() const { return slots_; }
    const std::map<std::string, Sound, std::less<>>& sounds() const { return content_.sounds; }
    const std::vector<Cue>& cues() const { return content_.cues; }
    /// A fault at the place where the sound is written.
    Fault faultAt(const Sound& sound, const std::string& what) const;

    // For set-up. What is missing is noted as a fault, and a harmless stand-in is returned.
    /// "a3" must be a direct element of the scene; "a3.mc" is the `mc` inside it.
    Element& element(std::string_view name);
    /// The members from `first` to `last` of the group with these letters.
    Group group(std::string_view letters, int first, int last);
    Group group(std::string_view letters, int count) { return group(letters, 1, count); }
    const Sound& sound(std::string_view name);
    void needFrames(const Element& clip, int frames);
    void needLabel(const Element& clip, std::string_view label);
    void fault(const Element& element, const std::string& what);
    /// A fault at the line where `sound` is written.
    void fault(const Sound& sound, const std::string& what);
    void onTap(std::string_view name, Element::Handler handler) {
        element(name).on(Gesture::Tap, std::move(handler));
    }

    /// What set-up found missing, and what an audit has reported. A scene with faults is not shown.
    const std::vector<Fault>& faults() const { return faults_; }
    const std::vector<Fault>& flaws() const { return content_.flaws; }

    /// `onComplete` runs when the sound ends by itself, never when it is stopped.
    Channel play(const Sound& sound, Scope::Action onComplete = nullptr);
    /// The sounds of this scene that can be heard now.
    std::vector<const Sound*> playing() const;
    /// Cuts short the line a clip is speaking. Clips leave out their lines while `quiet`, if any, says so.
    void hushClips(std::function<bool()> quiet);
    /// The click. It belongs to the home scene, so it sounds even once this scene has closed.
    void DJ() const { tree_.click(); }
    void trace(std::string line);
    double random() const { return stage().platform().random(); }
    /// Closes the slot that holds this scene. The handler that calls this may go on to its end.
    void close() const;

private:
    friend class SceneSlot;

    void addFault(const Fault& fault);
    void wire(const Cue& cue);
    void speak(const Element& clip, const Sound& line);
    void announce();
    void unload();
    void notify(Notice::Kind kind, std::string text = {});

    SceneTree& tree_;
    SceneSlot& holder_;
    std::string path_;
    SceneContent content_;
    Element& root_;
    Scope scope_;
    std::vector<SceneSlot*> slots_;
    std::vector<std::pair<const Sound*, Channel>> started_;
    /// The line a clip is speaking. Clips do not talk over one another.
    std::pair<const Element*, Channel> clipVoice_;
    std::function<bool()> clipsQuiet_;
    /// What set-up did is told only after the scene's arrival, and never of a scene that is turned away.
    std::vector<Notice> untold_;
    bool announced_ = false;
    std::vector<Fault> faults_;
    Element standIns_;
    std::unique_ptr<Behaviour> behaviour_;
};

}  // namespace pond
