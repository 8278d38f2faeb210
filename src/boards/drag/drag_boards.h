// The table of judged drag boards.
#pragma once

#include "frame/behaviour.h"

namespace pond {

std::vector<LessonScene> dragBoards();

}  // namespace pond
