// The whole app, without window or sound device: give it a platform, then feed its stage time and input.
#pragma once

#include "content/app_folder.h"
#include "frame/scene_slot.h"
#include "lessons/lesson_catalogue.h"

namespace pond {

class App {
public:
    /// Asks for the launcher, which arrives when the stage first runs. The stage throws `Unloadable` when
    /// the launcher or the home scene cannot be shown, for then no tap leads anywhere.
    App(const std::filesystem::path& folder, Platform platform);

    Stage& stage() { return stage_; }
    SceneTree& tree() { return tree_; }
    /// The loaded scenes, from the launcher upwards.
    std::vector<Scene*> scenes() const { return window_.scenes(); }

private:
    void refuse(const std::string& path, const std::vector<Fault>& faults);

    AppFolder folder_;
    LessonCatalogue catalogue_;
    Stage stage_;
    SceneTree tree_;
    SceneSlot window_{tree_};
};

}  // namespace pond
