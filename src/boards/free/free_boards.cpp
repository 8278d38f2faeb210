#include "boards/free/free_boards.h"

namespace pond {

std::vector<LessonScene> freeBoards() {
    return {};
}

}  // namespace pond
