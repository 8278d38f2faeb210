// What a scene file holds, ready to be put on the stage.
#pragma once

#include <map>

#include "content/fault.h"
#include "stage/element.h"
#include "stage/platform.h"

namespace pond {

/// The file, in the application folder, of the scene at `path`.
inline std::string sceneFile(const std::string& path) {
    return path + ".xml";
}

/// The name of the scene at `path`, as in "game1" for "Menu4/lession3/game1".
inline std::string_view sceneName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

/// A sound that a clip plays on reaching a frame.
struct Cue {
    Element* clip = nullptr;
    int frame = 1;
    std::string sound;
};

struct SceneContent {
    std::unique_ptr<Element> root;
    std::map<std::string, Sound, std::less<>> sounds;
    std::vector<Cue> cues;
    /// Where each sound is written, as a fault that says nothing yet.
    std::map<std::string, Fault, std::less<>> soundPlaces;
    /// Faults that the scene can be played with, such as a missing picture or effect.
    std::vector<Fault> flaws;
};

}  // namespace pond
