// Where each scene of a lesson stands: which scene opens it, with which button, into which slot, and the
// narration and controls that go with that place. The chrome, the lesson menu, the catalogue and the route
// all read it from here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/clock.h"

namespace pond {

/// Whether a control first silences the narration channel.
enum class Narration { Stop, Keep };

/// The slot of its opener that holds a scene, and so what closes it.
enum class Slot {
    Menu,       ///< The lesson menu's: `back` raises `xiezai`.
    Successor,  ///< Its opener's successor slot, opened by `_next`; `_prev` closes it.
    Page,       ///< A pager's, which opens and closes it alone.
    None,       ///< No scene opens it.
};

struct ChainPlace {
    std::string scene;
    std::string opener;  ///< In the same folder.
    std::string button;  ///< Empty when the opener opens it by itself.
    Slot slot = Slot::None;
    std::string intro;
    Time introDelay = 1000ms;
    std::string guide;
    Narration onGuide = Narration::Stop;
    Narration onNext = Narration::Stop;
};

/// Nothing for a name that has no place in a lesson's chain.
std::optional<ChainPlace> placeOf(std::string_view scene);
/// The scene that `_next` of `scene` opens, if its lesson has it.
std::string successorOf(std::string_view scene);
/// The scenes that the lesson menu opens, in the order of its buttons `a1`, `a2`...
std::vector<std::string> menuEntries();
/// Orders a folder's scenes as the chain does.
int chainRank(std::string_view scene);

}  // namespace pond
