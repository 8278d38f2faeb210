// What a scene does, as against what it shows; and the tables that say which scene does what.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/lesson_number.h"

namespace pond {

class Scene;

/// An engine's constructor is the scene's set-up. It asks the scene for all it will ever need, so that a
/// file which lacks something is turned away before the child sees it.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    /// For authors only: reports to the scene whatever makes it unfair or untrue to its settings.
    /// The scene is thrown away afterwards, so an audit may move things about.
    virtual void audit() {}
};

using MakeBehaviour = std::function<std::unique_ptr<Behaviour>(Scene&)>;

struct LessonScene {
    LessonNumber lesson;
    std::string_view scene;
    MakeBehaviour make;
};

/// Adds a scene for each row of an engine's table. A row has `lesson` and `scene`, and lives for ever.
template <typename Engine, typename Table>
void addScenes(std::vector<LessonScene>& scenes, const Table& table) {
    for (const auto& row : table) {
        scenes.push_back(
            {row.lesson, row.scene, [&row](Scene& scene) { return std::make_unique<Engine>(scene, row); }});
    }
}

}  // namespace pond
