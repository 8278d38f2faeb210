/*
 * Joins the folder, the catalogue of behaviours and the stage into one scene tree, then opens the
 * launcher in its slot. The tree calls back through lambdas that capture `this`, so the app must
 * stay where it was constructed.
 */
#include "lessons/app.h"

namespace pond {

App::App(const std::filesystem::path& folder, Platform platform)
    : folder_(folder),
      stage_(std::move(platform)),
      tree_{.stage = stage_,
            .load = [this](const std::string& path) { return folder_.load(path); },
            .makeBehaviour = [this](Scene& scene) { return catalogue_.behaviourFor(scene); },
            .catalogued = [this](const std::string& path) { return catalogue_.has(path); },
            .refused = [this](const std::string& path,
                              const std::vector<Fault>& faults) { refuse(path, faults); }} {
    window_.open("qidong");
}

/// The child sees the opener carry on; whoever runs the app hears why.
void App::refuse(const std::string& path, const std::vector<Fault>& faults) {
    // The exception carries just the first fault, so `faults` must not be empty. Faults in other
    // scenes become notices, one each, and the app runs on.
    if (path == "qidong" || path == "main") throw Unloadable{faults.front()};
    for (const Fault& fault : faults) stage_.platform().notify({Notice::Kind::Fault, path, describe(fault)});
}

}  // namespace pond
