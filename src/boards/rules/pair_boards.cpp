/*
 * Snaps pieces onto targets on a drop, and on a check lists the pairs of piece and target from
 * where the pieces lie then. The rules see that list alone, so a piece outside the targets adds no
 * pair. The two boards share this step but differ in their rules and in the test that a drop uses.
 */
#include "boards/rules/pair_boards.h"

#include "boards/drag/drag_audit.h"
#include "boards/rules/board_rules.h"

namespace pond {
namespace {

constexpr DropSnap rotationDrop{HitTest::PointInTarget};
constexpr DropSnap parityDrop{HitTest::PointInPiece};

/// Each time a piece's point lies in a target's box.
std::vector<Pairing> pairingsOf(const Group& pieces, const Group& targets) {
    std::vector<Pairing> pairs;
    // A piece in the boxes of two targets gives two pairs, and so do two pieces in one target.
    for (const Element& target : targets) {
        for (const Element& piece : piecesOn(target, pieces, HitTest::PointInTarget))
            pairs.push_back({piece, target});
    }
    return pairs;
}

void xuanzhuan(Element& piece) {
    turn(piece, 90);
}

}  // namespace

RotationPairBoard::RotationPairBoard(Scene& scene, const RotationPairSettings& settings)
    : RuleBoard(scene, settings.chrome, CheckPolicy::ResetOnly),
      settings_(settings),
      targets_(scene.group("b", std::ssize(settings.targetKinds))),
      pieces_(scene, scene.group("a", std::ssize(settings.pieceKinds)),
              [this](Element& piece) { rotationDrop.drop(piece, targets_); }) {
    hideTargets(targets_);
    pieces_.pieces().on(Gesture::DoubleTap, xuanzhuan);
}

bool RotationPairBoard::panduan() const {
    return RotationPairRule{}.holds(pairingsOf(pieces_.pieces(), targets_));
}

void RotationPairBoard::restore() {
    pieces_.sendHome();
    // The turn goes back to 0 and not to the angle set in the scene, which is why the audit wants
    // pieces to start at 0.
    for (Element& piece : pieces_.pieces()) piece.pose.rotation = 0;
}

void RotationPairBoard::audit() {
    auditSymbols(scene_, pieces_.pieces(), "mc", settings_.pieceKinds);
    auditSymbols(scene_, targets_, "mc", settings_.targetKinds);
    auditLayout(scene_, pieces_.pieces(), targets_, rotationDrop);
    for (const Element& piece : pieces_.pieces()) {
        if (piece.pose.rotation != 0) scene_.fault(piece, piece.name + " must start with no rotation");
    }
    for (const Element& target : targets_) {
        // Quarter turns from 0 reach only multiples of 90. The remainder is 0 for -90 and 180, but
        // 45 for 45.
        if (std::remainder(target.pose.rotation, 90) == 0) continue;
        scene_.fault(target, target.name + " must have a rotation of 0, 90, 180 or -90");
    }
}

ParityPairBoard::ParityPairBoard(Scene& scene, const ParityPairSettings& settings)
    : RuleBoard(scene, settings.chrome, CheckPolicy::ClipEnd),
      targets_(scene.group("b", settings.count)),
      pieces_(scene, scene.group("a", settings.count),
              [this](Element& piece) { parityDrop.drop(piece, targets_); }) {}

bool ParityPairBoard::panduan() const {
    // With ten targets, nine pairs fail even if all of them match in parity.
    return ParityPairRule{targets_.size()}.holds(pairingsOf(pieces_.pieces(), targets_));
}

void ParityPairBoard::audit() {
    auditLayout(scene_, pieces_.pieces(), targets_, parityDrop);
    // A drop uses `PointInPiece` but `pairingsOf` uses `PointInTarget`, so the layout is checked
    // under both.
    auditLayout(scene_, pieces_.pieces(), targets_, {HitTest::PointInTarget});
}

}  // namespace pond
