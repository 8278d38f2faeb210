// `scenetool play`: one command a line in, one line of JSON out.
#pragma once

#include <iosfwd>

#include "scenetool/player.h"

namespace pond {

void runConsole(Player& player, std::istream& commands, std::ostream& answers);

}  // namespace pond
