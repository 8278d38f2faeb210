#include "boards/drag/drag_boards.h"

namespace pond {

std::vector<LessonScene> dragBoards() {
    return {};
}

}  // namespace pond
