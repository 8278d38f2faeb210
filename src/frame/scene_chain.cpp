/*
 * Answers questions about a lesson's scenes from one constant table, in which a scene is found by
 * its name. Places and ranks are looked up through `rowOf`, which falls back on the `game` row for
 * numbered scenes without a row of their own. Callers get copies, so filling in a number leaves
 * the table as it was. The order of the rows matters, since it gives both the order of the menu
 * and the ranks.
 */
#include "frame/scene_chain.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace pond {
namespace {

using enum Slot;
using enum Narration;

/// The row of this name stands for `game2`, `game3`...: each is opened by the one before it, and its opener
/// and guide take its number.
constexpr std::string_view numbered = "game";

// clang-format off
const ChainPlace chain[] = {
    {.scene = "qingjing", .opener = "caidan", .button = "a1", .slot = Menu, .intro = "s_qj", .guide = "s_qj1"},
    {.scene = "renzhi1", .opener = "caidan", .button = "a2", .slot = Menu, .intro = "s_r", .guide = "s_r1",
     .onNext = Keep},
    {.scene = "renzhi2", .opener = "renzhi1", .button = "_next", .slot = Successor, .guide = "s_r2",
     .onGuide = Keep},
    {.scene = "game1", .opener = "caidan", .button = "a3", .slot = Menu, .intro = "s_g", .introDelay = 100ms,
     .guide = "s_g1"},
    {.scene = "game", .opener = "game", .button = "_next", .slot = Successor, .guide = "s_g", .onGuide = Keep},
    {.scene = "baobao", .opener = "caidan", .button = "a4", .slot = Menu, .intro = "s_b", .guide = "s_b1"},
    {.scene = "baobao1", .opener = "baobao", .slot = Page, .guide = "s_b1"},
    {.scene = "baobao2", .opener = "baobao", .button = "_next", .slot = Page, .guide = "s_b2"},
    {.scene = "game21"},
};
// clang-format on

/// The number that ends `scene`, as in "game3"; 0 for none.
int numberOf(std::string_view scene) {
    const auto digits = scene.find_last_not_of("0123456789") + 1;
    int number = 0;
    std::from_chars(scene.data() + digits, scene.data() + scene.size(), number);
    return number;
}

/// `game` and a number, as in "game3"; nothing for a lesser number.
bool isNumbered(std::string_view scene, int least) {
    const int number = numberOf(scene);
    // Rebuilding the name rejects other stems and leading zeros: "game03" gives 3, but "game3" is
    // not the same text.
    return number >= least && scene == std::string{numbered} + std::to_string(number);
}

const ChainPlace* rowOf(std::string_view scene) {
    const auto* row = std::ranges::find(chain, scene, &ChainPlace::scene);
    // A row of its own wins, as for `game1` and `game21`; only without one does "game3" fall back
    // on the shared row.
    if (row == std::end(chain) && isNumbered(scene, 2))
        row = std::ranges::find(chain, numbered, &ChainPlace::scene);
    return row != std::end(chain) ? row : nullptr;
}

}  // namespace

std::optional<ChainPlace> placeOf(std::string_view scene) {
    const ChainPlace* row = rowOf(scene);
    if (!row) return std::nullopt;
    ChainPlace place = *row;
    if (place.scene == numbered) {
        const int number = numberOf(scene);
        place.scene = scene;
        // "game3" gets the opener "game2" and the guide "s_g3".
        place.opener += std::to_string(number - 1);
        place.guide += std::to_string(number);
    }
    return place;
}

std::string successorOf(std::string_view scene) {
    // There is no upper limit here: "game3" gives "game4" whether or not a lesson has it, so the
    // caller has to check.
    if (isNumbered(scene, 1)) return std::string{numbered} + std::to_string(numberOf(scene) + 1);
    const auto* next = std::ranges::find_if(
        chain, [&](const ChainPlace& row) { return row.slot == Successor && row.opener == scene; });
    return next != std::end(chain) ? next->scene : "";
}

std::vector<std::string> menuEntries() {
    std::vector<std::string> entries;
    for (const ChainPlace& row : chain) {
        if (row.slot == Menu) entries.push_back(row.scene);
    }
    return entries;
}

int chainRank(std::string_view scene) {
    const ChainPlace* row = rowOf(scene);
    const auto index = row ? static_cast<int>(row - std::begin(chain)) : static_cast<int>(std::size(chain));
    // The hundred leaves room for the numbers within one row: "game3" in row 4 gives 403, before
    // `baobao` at 500. A name without a row gets 900, after all the others.
    return index * 100 + (row && row->scene == numbered ? numberOf(scene) : 0);
}

}  // namespace pond
