// A place in a scene for one other scene, which lies on top of it.
#pragma once

#include "frame/scene.h"

namespace pond {

class SceneSlot {
public:
    /// Lies above all that `owner` shows at this moment. It must last as long as the owner's behaviour.
    explicit SceneSlot(Scene& owner);
    /// The slot of the window itself.
    explicit SceneSlot(SceneTree& tree);
    SceneSlot(const SceneSlot&) = delete;
    SceneSlot& operator=(const SceneSlot&) = delete;

    /// Closes what the slot holds and asks for the scene at `path`, which arrives in a later turn.
    /// A scene that cannot be loaded or set up leaves the slot empty, and the tree hears why.
    void open(std::string path);
    /// Ends the scene, every scene above it and all that they started, or calls off the one on its way.
    void close();

    Scene* scene() const { return scene_.get(); }
    bool loading() const { return arrival_.running(); }
    Scene* owner() const { return owner_; }
    Element& layer() const { return layer_; }

    /// The scene in this slot and all those above it, from the bottom up.
    std::vector<Scene*> scenes() const;

private:
    SceneSlot(SceneTree& tree, Element& parent, Scene* owner);

    void receive(const std::string& path);

    SceneTree& tree_;
    Scene* owner_;
    Element& layer_;
    Scope scope_;
    Handle arrival_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace pond
