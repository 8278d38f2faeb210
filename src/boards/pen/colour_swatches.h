// The swatches on which the child chooses a colour, which the first pen then shows.
#pragma once

#include "boards/pen/pen_tool.h"

namespace pond {

/// When a tap on a swatch changes the pen's look. Picking the pen up never does.
enum class PenLook { WhileHeld, EveryTap };

struct SwatchSettings {
    std::string_view letters;
    int count = 0;
    PenLook look = PenLook::WhileHeld;
    int penOffset = 0;  ///< The pen shows colour k on frame k plus this.
};

class ColourSwatches {
public:
    ColourSwatches(Scene& scene, const SwatchSettings& settings, const PenTool& tool);
    ColourSwatches(const ColourSwatches&) = delete;
    ColourSwatches& operator=(const ColourSwatches&) = delete;

    /// True once a colour has been chosen.
    bool isSe() const { return seNum_ != 0; }
    /// The number of the swatch tapped last.
    int chosen() const { return seNum_; }
    const Group& group() const { return swatches_; }

private:
    void xuanse(int colour);

    SwatchSettings settings_;
    const PenTool& tool_;
    Group swatches_;
    int seNum_ = 0;
};

}  // namespace pond
