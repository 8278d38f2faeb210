// The swatches on which the child chooses a colour, which the first pen then shows.
#pragma once

#include "boards/pen/pen_tool.h"

namespace pond {

/// When a tap on a swatch changes the pen's look. Picking the pen up never does.
enum class PenLook { WhileHeld, EveryTap };

struct PaletteSettings {
    std::string_view letters;
    int count = 0;
    PenLook look = PenLook::WhileHeld;
    int penOffset = 0;  ///< The pen shows colour k on frame k plus this.
};

class Palette {
public:
    Palette(Scene& scene, const PaletteSettings& settings, const PenTool& tool);
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

    /// The number of the swatch tapped last; 0 before the first tap.
    int chosen() const { return seNum_; }
    const Group& swatches() const { return swatches_; }

private:
    void xuanse(int colour);

    PaletteSettings settings_;
    const PenTool& tool_;
    Group swatches_;
    int seNum_ = 0;
};

}  // namespace pond
