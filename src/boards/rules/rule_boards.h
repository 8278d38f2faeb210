// The table of rule-judged boards and number puzzles.
#pragma once

#include "frame/behaviour.h"

namespace pond {

std::vector<LessonScene> ruleBoards();

}  // namespace pond
