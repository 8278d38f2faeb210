/*
 * Compares an old and a new display list and gathers rectangles round what may look different.
 * Items equal in both lists are paired, and the largest set of pairs still in the same stacking
 * order is left alone, except where its line layers have just grown. Every other item, old or new,
 * adds its whole area.
 */
#include "host/paint/damage.h"

#include <unordered_map>

namespace pond {
namespace {

/// An item that looks the same in both lists, by its place in each.
struct Match {
    size_t before;
    size_t after;
};

std::vector<Match> matchesBetween(const DisplayList& before, const DisplayList& after) {
    std::unordered_map<const void*, size_t> places(before.size());
    // When an identity occurs twice, emplace keeps its first place.
    for (size_t i = 0; i < before.size(); ++i) places.emplace(before[i].identity, i);
    std::vector<Match> matches;
    for (size_t i = 0; i < after.size(); ++i) {
        const auto place = places.find(after[i].identity);
        if (place != places.end() && before[place->second] == after[i]) matches.push_back({place->second, i});
    }
    return matches;
}

/// The most matches that have kept their stacking order: the longest rising subsequence.
std::vector<Match> keptInOrder(const std::vector<Match>& matches) {
    // With old places 2, 0, 1 in the new order, 0 replaces 2 and 1 extends the run, so 0 and 1 are
    // kept and 2 is repainted.
    std::vector<size_t> ends;  // For each length, the match that ends the lowest run of that length.
    std::vector<size_t> predecessor(matches.size());
    for (size_t i = 0; i < matches.size(); ++i) {
        const auto end = std::ranges::lower_bound(ends, matches[i].before, {},
                                                  [&](size_t m) { return matches[m].before; });
        if (end != ends.begin()) predecessor[i] = *std::prev(end);
        if (end == ends.end()) {
            ends.push_back(i);
        } else {
            *end = i;
        }
    }
    std::vector<Match> kept;
    // Walks back from the end of the longest run, so the result is last first. The count stops it,
    // because the first match of a run has no meaningful predecessor.
    for (size_t i = ends.empty() ? 0 : ends.back(); kept.size() < ends.size(); i = predecessor[i]) {
        kept.push_back(matches[i]);
    }
    return kept;
}

void addTo(std::vector<PixelRect>& damage, PixelRect rect) {
    constexpr size_t mostRects = 32;
    if (rect.empty()) return;
    // At the limit the last rectangle takes in the new one, overlapping or not.
    const auto other =
        damage.size() >= mostRects
            ? damage.end() - 1
            : std::ranges::find_if(damage, [&](const PixelRect& known) { return known.overlaps(rect); });
    if (other == damage.end()) return damage.push_back(rect);
    rect = rect.joined(*other);
    damage.erase(other);
    // The joined rectangle may now touch others, so it is added afresh. Each round removes one
    // rectangle, so this ends.
    addTo(damage, rect);
}

}  // namespace

std::vector<PixelRect> damageBetween(const DisplayList& before, const DisplayList& after) {
    std::vector<PixelRect> damage;
    std::vector<bool> keptBefore(before.size());
    std::vector<bool> keptAfter(after.size());
    for (const Match& match : keptInOrder(matchesBetween(before, after))) {
        keptBefore[match.before] = keptAfter[match.after] = true;
        const Item& item = after[match.after];
        if (item.layer) addTo(damage, item.layer->fresh().within(item.area));
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (!keptBefore[i]) addTo(damage, before[i].area);
    }
    for (size_t i = 0; i < after.size(); ++i) {
        if (!keptAfter[i]) addTo(damage, after[i].area);
    }
    return damage;
}

}  // namespace pond
