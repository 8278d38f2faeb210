#include "lessons/simple_scenes.h"

namespace pond {

std::vector<LessonScene> simpleScenes() {
    return {};
}

}  // namespace pond
