/*
 * Holds at most one scene and swaps it in two steps: `open` closes the old one and schedules
 * `receive`, which builds the new one in a later turn. A scene is kept only if it has no faults;
 * otherwise the tree is told and the slot stays empty. Slots nest through their scenes, which
 * `scenes` walks recursively.
 */
#include "frame/scene_slot.h"

#include <algorithm>

namespace pond {

SceneSlot::SceneSlot(Scene& owner) : SceneSlot(owner.tree(), owner.root(), &owner) {
    owner.slots_.push_back(this);
}

SceneSlot::SceneSlot(SceneTree& tree) : SceneSlot(tree, tree.stage.root(), nullptr) {}

SceneSlot::SceneSlot(SceneTree& tree, Element& parent, Scene* owner)
    : tree_(tree), owner_(owner), layer_(parent.add(std::make_unique<Element>())), scope_(tree.stage) {
    layer_.isSlot = true;
}

void SceneSlot::open(std::string path) {
    close();
    Scope& scope = owner_ ? owner_->scope() : scope_;
    arrival_ = scope.after(0ms, [this, path = std::move(path)] { receive(path); });
}

void SceneSlot::close() {
    arrival_.stop();
    if (!scene_) return;
    // The slot is emptied first, so `scene` is already null while the old one unloads. That one is
    // freed only after the turn, as the call may come from one of its own handlers.
    const std::shared_ptr<Scene> closed = std::move(scene_);
    closed->unload();
    closed->notify(Notice::Kind::Unloaded);
    tree_.stage.freeAfterTurn(closed);
}

std::vector<Scene*> SceneSlot::scenes() const {
    if (!scene_) return {};
    std::vector<Scene*> scenes{scene_.get()};
    auto slots = scene_->slots();
    std::ranges::sort(slots, {}, [](const SceneSlot* slot) { return slot->layer().index(); });
    for (const SceneSlot* slot : slots) std::ranges::copy(slot->scenes(), std::back_inserter(scenes));
    return scenes;
}

void SceneSlot::receive(const std::string& path) {
    std::vector<Fault> faults;
    try {
        scene_ = std::make_unique<Scene>(tree_, *this, path);
        if (scene_->faults().empty()) return scene_->announce();
        faults = scene_->faults();
        scene_->unload();
        scene_.reset();
    } catch (const Unloadable& error) {
        faults = {error.fault};
    }
    tree_.refused(path, faults);
}

}  // namespace pond
