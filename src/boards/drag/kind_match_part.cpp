/*
 * Ties dragged pieces to targets and answers on request whether they match. A release goes through
 * up(), which either snaps the piece onto a hidden target or sets shown targets playing; solved()
 * reads where the pieces lie when it is called, so no result is kept between the two.
 */
#include "boards/drag/kind_match_part.h"

#include "boards/drag/drag_audit.h"

namespace pond {

using enum KindMatchSettings::Targets;
using enum KindMatchSettings::Goal;

KindMatchPart::KindMatchPart(Scene& scene, const KindMatchSettings& settings)
    : scene_(scene),
      settings_(settings),
      pieces_(scene, scene.group(settings.pieceGroup, std::ssize(settings.pieces)),
              [this](Element& piece) { up(piece); }),
      targets_(scene.group(settings.targetGroup, std::ssize(settings.targets))) {
    if (settings.look == Hidden) {
        hideTargets(targets_);
    } else {
        // up() starts these targets at frame 2.
        for (const Element& target : targets_) scene.needFrames(target, 2);
    }
}

bool KindMatchPart::solved(const KindPairRule::Witness& witness) const {
    KindPairRule rule{.test = judgeTest()};
    // With four targets the rule then wants exactly four touching pairs; under AnyTarget the count
    // stays empty and one right pair is enough.
    if (settings_.goal == EveryTarget) rule.count = targets_.size();
    return rule.holds(pieces(), targets_, witness);
}

void KindMatchPart::reset() const {
    pieces_.sendHome();
    pieces_.restoreScales();
}

void KindMatchPart::audit() const {
    auditSymbols(scene_, pieces(), settings_.piecePrefix, settings_.pieces);
    auditSymbols(scene_, targets_, settings_.targetPrefix, settings_.targets);
    DropSnap drop = settings_.drop;
    auditLayout(scene_, pieces(), targets_, drop);
    drop.test = judgeTest();
    // A judge with its own hit test can see touches that the drop does not, so the layout is
    // audited under both.
    if (settings_.judgeTest) auditLayout(scene_, pieces(), targets_, drop);
}

void KindMatchPart::up(Element& piece) const {
    if (settings_.look == Hidden) return settings_.drop.drop(piece, targets_);
    for (Element& target : targets_) {
        if (touches(settings_.drop.test, piece, target)) target.timeline.gotoAndPlay(2);
    }
}

}  // namespace pond
