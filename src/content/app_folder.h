// The application folder: loads scenes by path, and keeps what they share between loads.
#pragma once

#include <filesystem>

#include "content/scene_content.h"

namespace pond {

class AppFolder {
public:
    explicit AppFolder(const std::filesystem::path& folder);
    ~AppFolder();

    /// `path` is like "Menu4/lession3/game1". Throws `Unloadable`.
    SceneContent load(const std::string& path);

private:
    struct Shared;

    std::unique_ptr<Shared> shared_;
};

}  // namespace pond
