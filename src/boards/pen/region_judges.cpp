/*
 * Decides whether regions or marks are right from what they show at this moment: frame label,
 * frame number or alpha.
 */
#include "boards/pen/region_judges.h"

#include <set>

namespace pond {

bool LabelJudge::holds(const Group& regions) const {
    return std::ranges::all_of(regions,
                               [](const Element& region) { return region.timeline.currentLabel() == dui; });
}

bool FirstMarksJudge::holds(const Group& marks) const {
    return std::ranges::all_of(
        marks, [this](const Element& mark) { return (mark.pose.alpha > 0) == (itemNumber(mark) <= count); });
}

bool ColourSetJudge::holds(const Group& regions) const {
    std::set<std::multiset<int>> different;
    int number = 0;
    for (const Run& run : runs) {
        // Multisets count repeats, so seeds {3, 5} with frames 2, 4, 6 equal seeds {2} with 3, 4,
        // 5, 6, but a doubled colour spoils the match.
        std::multiset<int> colours{run.seeds.begin(), run.seeds.end()};
        // The number runs on from one run to the next, so the runs must follow the order of the
        // regions.
        for (int i = 0; i < run.regions; ++i) colours.insert(regions[++number].timeline.currentFrame());
        different.insert(std::move(colours));
    }
    return different.size() == 1;
}

bool AllColouredJudge::holds(const Group& regions) const {
    return std::ranges::none_of(regions,
                                [](const Element& region) { return region.timeline.currentFrame() == 1; });
}

}  // namespace pond
