#include "scenes/tap/tap_scenes.h"

namespace pond {

std::vector<LessonScene> tapScenes() {
    return {};
}

}  // namespace pond
