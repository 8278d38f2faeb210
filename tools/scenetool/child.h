// `scenetool child`: plays a scene by its pictures and its sounds alone, and tells what a child would notice.
#pragma once

#include <iosfwd>

#include "scenetool/player.h"

namespace pond {

/// Opens the scene as a child reaches it, then obeys one gesture a line (`tap X Y`, `dtap X Y`,
/// `drag X1 Y1 X2 Y2`, `stroke X1 Y1 X2 Y2 ...`, `wait MS`, `shot FILE`). After each it tells, in the order
/// they happened, each sentence as it starts, each short sound, each cheer or "try again", and each screen
/// that opens or closes, with the seconds since the scene opened. It names no element, file or sound.
void playAsChild(Player& player, const std::string& path, std::istream& gestures, std::ostream& out);

}  // namespace pond
