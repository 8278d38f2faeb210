/*
 * Keeps the look of each region in its timeline frame, or in its alpha under Reveal. `shangse`
 * applies a tap, `reset` restores the start look, and `solved` hands the regions to the judge, so
 * there is no separate record of what was coloured. The audit checks that the regions can be
 * reached and, for a LabelJudge, that the right look exists and is not there from the start.
 */
#include "boards/pen/colour_regions.h"

#include "frame/reach_audit.h"

namespace pond {

// `settings` is kept by reference and must outlive the regions.
ColourRegions::ColourRegions(Scene& scene, const RegionSettings& settings, int colours)
    : scene_(scene),
      settings_(settings),
      colours_(colours),
      regions_(scene.group(settings.letters, settings.count)) {
    for (const Element& region : regions_) scene.needFrames(region, framesNeeded());
    reset();
}

int ColourRegions::framesNeeded() const {
    // With 5 swatches Colour needs 5 frames, and ColourAfterStart needs 6 because frame 1 is the
    // uncoloured look.
    if (settings_.tap == TapRule::Colour) return colours_;
    if (settings_.tap == TapRule::ColourAfterStart) return colours_ + 1;
    return settings_.tap == TapRule::Reveal ? 1 : 2;
}

void ColourRegions::shangse(Element& region, int colour) const {
    Timeline& looks = region.timeline;
    switch (settings_.tap) {
        case TapRule::Colour:
            return looks.gotoAndStop(colour);
        case TapRule::ColourAfterStart:
            return looks.gotoAndStop(colour + 1);
        case TapRule::Mark:
            return looks.gotoAndStop(2);
        case TapRule::StepForward:
            return looks.gotoAndStop(looks.currentFrame() + 1);
        case TapRule::Reveal:
            region.pose.alpha = 1;
    }
}

void ColourRegions::reset() const {
    for (Element& region : regions_) {
        // Reveal is undone through alpha, the one thing its tap changes; the other rules all start
        // on frame 1.
        if (settings_.tap == TapRule::Reveal) {
            region.pose.alpha = 0;
        } else {
            region.timeline.gotoAndStop(1);
        }
    }
}

bool ColourRegions::solved() const {
    if (!settings_.judge) return true;
    return std::visit([this](const auto& judge) { return judge.holds(regions_); }, *settings_.judge);
}

std::string ColourRegions::frames() const {
    std::string line;
    for (const Element& region : regions_) {
        // The space goes before every number but the first, as in "1 3 2".
        line += (line.empty() ? "" : " ") + std::to_string(region.timeline.currentFrame());
    }
    return line;
}

void ColourRegions::audit() const {
    auditReach(scene_, regions_);
    if (!settings_.judge || !std::holds_alternative<LabelJudge>(*settings_.judge)) return;
    for (const Element& region : regions_) auditLabels(region);
    // This asks about the board as it stands, so the audit has to run before any region is tapped.
    if (solved())
        scene_.fault(regions_[1], "the untouched board passes: frame 1 of every region reads \"dui\"");
}

void ColourRegions::auditLabels(const Element& region) const {
    const Timeline& looks = region.timeline;
    // StepForward can walk through the whole timeline, while the other rules stop at the frames
    // they need.
    const int reached = settings_.tap == TapRule::StepForward ? looks.totalFrames() : framesNeeded();
    bool canBeRight = false;
    for (int frame = 1; frame <= reached; ++frame) {
        if (looks.labelAt(frame) != LabelJudge::dui) continue;
        canBeRight = true;
        // A label holds until the next one. With "dui" set on frame 3 and nothing on frame 4,
        // frame 4 reads "dui" as well and is reported if a tap can reach it; frame 3 itself is
        // fine.
        if (looks.labels().contains(frame)) continue;
        return scene_.fault(region, "frame " + std::to_string(frame) + " of " + region.name +
                                        " passes too: give the frame after \"dui\" another label");
    }
    if (canBeRight) return;
    scene_.fault(region, region.name + " needs the label \"dui\" on one of its frames 1 to " +
                             std::to_string(reached));
}

}  // namespace pond
