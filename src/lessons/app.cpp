#include "lessons/app.h"

namespace pond {

App::App(const std::filesystem::path& folder, Platform platform)
    : folder_(folder),
      stage_(std::move(platform)),
      tree_{.stage = stage_,
            .load = [this](const std::string& path) { return folder_.load(path); },
            .makeBehaviour = [this](Scene& scene) { return catalogue_.behaviourFor(scene); },
            .catalogued = [this](const std::string& path) { return catalogue_.has(path); }} {
    window_.open("qidong");
}

}  // namespace pond
