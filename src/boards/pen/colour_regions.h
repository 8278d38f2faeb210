// The regions that a pen colours, or the items that it marks. A colour is a frame of the region.
#pragma once

#include "boards/pen/region_judges.h"
#include "frame/scene.h"

namespace pond {

/// What a tap with the pen does to a region.
enum class TapRule {
    Colour,            ///< Colour k is frame k, so colour 1 is the start look.
    ColourAfterStart,  ///< Colour k is frame k + 1.
    Mark,              ///< To frame 2.
    StepForward,       ///< One frame on, as far as the last.
    Reveal,            ///< From transparent to opaque.
};

struct RegionSettings {
    std::string_view letters;
    int count = 0;
    TapRule tap = TapRule::Colour;
    std::optional<RegionJudge> judge;
};

class ColourRegions {
public:
    /// `colours` is the number of swatches on the board.
    ColourRegions(Scene& scene, const RegionSettings& settings, int colours);

    const Group& group() const { return regions_; }

    /// Marks take no notice of `colour`.
    void shangse(Element& region, int colour) const;
    void reset() const;
    /// Regions that have no judge are always right.
    bool solved() const;
    /// The current frames, parted by spaces.
    std::string frames() const;

    void audit() const;

private:
    int framesNeeded() const;
    void auditLabels(const Element& region) const;

    Scene& scene_;
    const RegionSettings& settings_;
    int colours_;
    Group regions_;
};

}  // namespace pond
