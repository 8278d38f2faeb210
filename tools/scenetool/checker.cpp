#include "scenetool/checker.h"

#include <set>

#include "scenetool/player.h"

namespace pond {
namespace {

constexpr std::string_view controls[] = {"back", "yindao", "fanhui", "_next", "_prev", "jiangli"};

bool isWired(const Element& element) {
    return element.handler(Gesture::Tap) || element.handler(Gesture::Press);
}

void auditControl(Scene& scene, const Element& control) {
    if (!isWired(control)) {
        if (control.pose.alpha > 0)
            scene.fault(control, control.name + " does nothing here, so it must not show");
        return;
    }
    if (!pressReaches(scene.stage(), control, control.pose.position) || control.pose.alpha == 0) {
        scene.fault(control, control.name + " is covered or cannot be seen");
    }
}

void auditElements(Scene& scene) {
    std::set<std::string> names;
    for (const Element* element : scene.root().namedChildren()) {
        if (element->showing() && !names.insert(element->name).second) {
            scene.fault(*element, "two elements are named " + element->name);
        }
        if (std::ranges::count(controls, element->name) > 0) auditControl(scene, *element);
        const Box box = element->bounds();
        if (isWired(*element) && (box.empty() || box.within(stageBox.grown(1)) != box)) {
            scene.fault(*element, element->name + " does not lie wholly on the stage");
        }
    }
}

}  // namespace

std::vector<Fault> checkScene(const std::filesystem::path& appFolder, const std::string& path) {
    SilentSpeaker speaker{[] { return Time{}; }};
    App app{appFolder, {.speaker = speaker, .random = [] { return 0.0; }, .notify = [](const Notice&) {}}};
    SceneSlot bench{app.tree()};
    try {
        Scene scene{app.tree(), bench, path};
        if (scene.faults().empty()) {
            auditElements(scene);
            scene.behaviour()->audit();
        }
        std::vector<Fault> faults = scene.faults();
        std::ranges::unique_copy(scene.flaws(), std::back_inserter(faults));
        return faults;
    } catch (const Unloadable& error) {
        return {error.fault};
    }
}

}  // namespace pond
