#include "boards/rules/rule_boards.h"

namespace pond {

std::vector<LessonScene> ruleBoards() {
    return {};
}

}  // namespace pond
