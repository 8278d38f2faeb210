// What `scenetool check` proves of a free board.
#pragma once

#include "boards/free/free_settings.h"

namespace pond {

/// The pieces are all wired, big enough to take and never hidden; they start as a reset leaves them;
/// and the spots lie fairly.
void auditFreeBoard(Scene& scene, const FreeSettings& settings);

}  // namespace pond
