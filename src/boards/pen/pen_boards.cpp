#include "boards/pen/pen_boards.h"

namespace pond {

std::vector<LessonScene> penBoards() {
    return {};
}

}  // namespace pond
