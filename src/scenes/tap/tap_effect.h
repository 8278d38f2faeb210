// The vocabulary in which the table of tap scenes says what a tap or a reset does.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

namespace pond {

/// Element names parted by spaces. "b1..7" is a run of them, "b1.mc" the `mc` inside `b1`, and "#" stands for
/// the tapped item's number, in a sound's name too.
using Names = std::string_view;

namespace effect {

// clang-format off
// Sounds. Each takes the narration channel, and what had it before plays on.
struct TapSound {};
struct Hush {};
struct Voice { std::string_view sound; };
/// A second later, whatever has happened since: Hush, then Voice.
struct VoiceLater { std::string_view sound; };

// Frames. A clip rests on frame 1 and animates from frame 2 or from a label.
struct Play { Names clips; };
struct PlayIfResting { Names clips; };
/// From frame 1, for hint clips that run by themselves.
struct Replay { Names clips; };
struct PlayLabel { Names clips; std::string_view label; };
/// Opens `own` from "f1" if it rests, and closes `other` from "f2" if it does not.
struct Toggle { std::string_view own, other; };
struct GoTo { Names clips; int frame; };
/// GoTo the frame that is the tapped item's number plus `offset`.
struct GoToItem { Names clips; int offset; };
struct Rewind { Names clips; };

// Looks and places.
struct Show { Names elements; };
struct Hide { Names elements; };
struct ShowOnly { Names member, group; };
/// Half a second later, Show the set of whichever item was tapped last by then.
struct ReshowLater { Names elements; };
/// Back to where they stood when the scene started.
struct Restore { Names elements; };
/// The clip takes the stacking index one below, or one above, that of `past`.
struct Sink { std::string_view clip, past; };
struct Lift { std::string_view clip, past; };
/// On every tick `bN` moves `step` to the left and `cN` as far to the right, until `bN` is at the stop line.
struct SlideApart { double step; };
struct EndSlide {};

// Taps.
struct PointerOff { Names elements; };
/// The tapped item does nothing more until the reset.
struct LockItem {};
// clang-format on

using TapEffect = std::variant<TapSound, Hush, Voice, VoiceLater, Play, PlayIfResting, Replay, PlayLabel,
                               Toggle, GoTo, GoToItem, Rewind, Show, Hide, ShowOnly, ReshowLater, Restore,
                               Sink, Lift, SlideApart, EndSlide, PointerOff, LockItem>;

}  // namespace effect

using TapEffects = std::vector<effect::TapEffect>;

}  // namespace pond
