#include "boards/line/line_boards.h"

namespace pond {

std::vector<LessonScene> lineBoards() {
    return {};
}

}  // namespace pond
