/*
 * Turns a scene's path into built content: the name is checked, the markup read and expanded with
 * the kit, and the result built with drawings and recordings that are kept between loads.
 */
#include "content/app_folder.h"

#include "content/building/builder.h"
#include "content/markup/expander.h"

namespace pond {

struct AppFolder::Shared {
    // Declared first, because `drawings` and `recordings` are constructed from it.
    std::filesystem::path folder;
    Drawings drawings{folder};
    Recordings recordings{folder};
    std::optional<Kit> kit;
};

AppFolder::AppFolder(const std::filesystem::path& folder) : shared_(new Shared{folder}) {}

AppFolder::~AppFolder() = default;

SceneContent AppFolder::load(const std::string& path) {
    auto& [folder, drawings, recordings, kit] = *shared_;
    if (!isPlainName(path)) throw Unloadable{{sceneFile(path), 1, "that is not the path of a scene"}};
    // Made at the first load; if that throws, `kit` stays empty and the next load tries again.
    if (!kit) kit.emplace(folder);
    const Node scene = expandScene(readMarkup(folder, sceneFile(path), "scene"), *kit);
    return buildScene(scene, kit->constants(), drawings, recordings);
}

}  // namespace pond
