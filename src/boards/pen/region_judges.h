// The judges of coloured regions and of marks. They read the frames and marks shown, so they cannot tell
// which pen or tap made them.
#pragma once

#include <variant>

#include "frame/group.h"

namespace pond {

/// The answer lives in the scene file: every region must show a frame that reads "dui".
struct LabelJudge {
    static constexpr std::string_view dui = "dui";

    bool holds(const Group& regions) const;
};

/// The first marks must show, and none of the others.
struct FirstMarksJudge {
    int count = 0;

    bool holds(const Group& marks) const;
};

/// The regions form runs, and each run with the colours it already has must make the same set of colours.
struct ColourSetJudge {
    struct Run {
        int regions = 0;
        std::vector<int> seeds;
    };

    std::vector<Run> runs;

    bool holds(const Group& regions) const;
};

/// No region is left on its start look.
struct AllColouredJudge {
    bool holds(const Group& regions) const;
};

using RegionJudge = std::variant<LabelJudge, FirstMarksJudge, ColourSetJudge, AllColouredJudge>;

}  // namespace pond
