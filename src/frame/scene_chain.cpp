#include "frame/scene_chain.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace pond {
namespace {

struct Row {
    std::string_view scene;
    std::string_view opener;
    std::string_view button;
    Slot slot = Slot::None;
    std::string_view intro;
    Time introDelay = 1000ms;
    std::string_view guide;
    Narration onGuide = Narration::Stop;
    Narration onNext = Narration::Stop;
    /// The row stands for `game2`, `game3`... : each opened by the one before it, its guide numbered alike.
    bool numbered = false;
};

using enum Slot;
using enum Narration;

// clang-format off
constexpr Row chain[] = {
    {.scene = "qingjing", .opener = "caidan", .button = "a1", .slot = Menu, .intro = "s_qj", .guide = "s_qj1"},
    {.scene = "renzhi1", .opener = "caidan", .button = "a2", .slot = Menu, .intro = "s_r", .guide = "s_r1",
     .onNext = Keep},
    {.scene = "renzhi2", .opener = "renzhi1", .button = "_next", .slot = Successor, .guide = "s_r2",
     .onGuide = Keep},
    {.scene = "game1", .opener = "caidan", .button = "a3", .slot = Menu, .intro = "s_g", .introDelay = 100ms,
     .guide = "s_g1"},
    {.scene = "game", .opener = "game", .button = "_next", .slot = Successor, .guide = "s_g", .onGuide = Keep,
     .numbered = true},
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

const Row* rowOf(std::string_view scene) {
    const auto* exact = std::ranges::find(chain, scene, &Row::scene);
    if (exact != std::end(chain)) return exact;
    const int number = numberOf(scene);
    const auto* numbered = std::ranges::find_if(chain, [&](const Row& row) {
        return row.numbered && number >= 2 && scene == std::string{row.scene} + std::to_string(number);
    });
    return numbered != std::end(chain) ? numbered : nullptr;
}

}  // namespace

std::optional<ChainPlace> placeOf(std::string_view scene) {
    const Row* row = rowOf(scene);
    if (!row) return std::nullopt;
    ChainPlace place{std::string{scene},
                     std::string{row->opener},
                     std::string{row->button},
                     row->slot,
                     std::string{row->intro},
                     row->introDelay,
                     std::string{row->guide},
                     row->onGuide,
                     row->onNext};
    if (row->numbered) {
        const int number = numberOf(scene);
        place.opener += std::to_string(number - 1);
        place.guide += std::to_string(number);
    }
    return place;
}

std::string successorOf(std::string_view scene) {
    const int number = numberOf(scene);
    for (const Row& row : chain) {
        if (row.slot != Successor) continue;
        if (row.opener == scene) return std::string{row.scene};
        const std::string next = std::string{row.scene} + std::to_string(number + 1);
        if (row.numbered && number >= 1 && scene == std::string{row.opener} + std::to_string(number))
            return next;
    }
    return {};
}

std::vector<std::string> menuEntries() {
    std::vector<std::string> entries;
    for (const Row& row : chain) {
        if (row.slot == Menu) entries.emplace_back(row.scene);
    }
    return entries;
}

int chainRank(std::string_view scene) {
    const Row* row = rowOf(scene);
    const auto index = row ? static_cast<int>(row - std::begin(chain)) : static_cast<int>(std::size(chain));
    return index * 100 + (row && row->numbered ? numberOf(scene) : 0);
}

}  // namespace pond
