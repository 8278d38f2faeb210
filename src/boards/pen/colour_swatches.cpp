/*
 * Remembers the number of the last swatch tapped and turns the first pen to the matching frame.
 */
#include "boards/pen/colour_swatches.h"

namespace pond {

ColourSwatches::ColourSwatches(Scene& scene, const SwatchSettings& settings, const PenTool& tool)
    : settings_(settings), tool_(tool), swatches_(scene.group(settings.letters, settings.count)) {
    scene.needFrames(tool.pen(), settings.count + settings.penOffset);
    swatches_.on(Gesture::Tap, [this](Element& swatch) { xuanse(itemNumber(swatch)); });
}

void ColourSwatches::xuanse(int colour) {
    seNum_ = colour;
    // The colour is already stored here, so it counts even when the pen is not in hand and keeps
    // its old look.
    if (settings_.look == PenLook::WhileHeld && !tool_.isPen()) return;
    tool_.pen().timeline.gotoAndStop(colour + settings_.penOffset);
}

}  // namespace pond
