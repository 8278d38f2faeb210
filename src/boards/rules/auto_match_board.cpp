/*
 * Runs a matching board that judges itself after every drop. up() hides the piece if a target of
 * its kind takes it, sends pieces home if the settings say so, and then asks whether all are put
 * away. Visibility is the only record of progress, so restartF() has to show every piece again as
 * well as empty the targets.
 */
#include "boards/rules/auto_match_board.h"

#include "boards/drag/drag_audit.h"
#include "boards/rules/board_rules.h"

namespace pond {

using enum AutoMatchSettings::Fill;
using enum AutoMatchSettings::AfterDrop;

AutoMatchBoard::AutoMatchBoard(Scene& scene, const AutoMatchSettings& settings)
    : scene_(scene),
      settings_(settings),
      chrome_(scene, settings.chrome),
      feedback_(scene, WhileShowing::Ignore),
      targets_(scene.group("b", std::ssize(settings.targetSymbols))),
      pieces_(scene, scene.group("a", std::ssize(settings.pieceKinds)),
              [this](Element& piece) { up(piece); }) {
    if (settings.fill == Play) {
        // fill() plays from frame 2, so a target needs at least two frames.
        for (const Element& target : targets_) scene.needFrames(target, 2);
    }
    emptyTargets();
    chrome_.onReset([this] { restartF(); });
}

void AutoMatchBoard::up(Element& piece) {
    dropAccept(piece);
    if (settings_.afterDrop == GoHome) pieces_.sendHome();
    panding();
}

/// A target that is filled already takes further pieces of its kind.
void AutoMatchBoard::dropAccept(Element& piece) const {
    // The loop does not stop at the first hit: a piece dropped where two targets of its kind
    // overlap fills both.
    for (Element& target : targets_) {
        if (pieceKind(piece) != pieceKind(target) || !touches(HitTest::PointInTarget, piece, target))
            continue;
        fill(target);
        piece.visible = false;
    }
}

void AutoMatchBoard::fill(Element& target) const {
    if (settings_.fill == Play) return target.timeline.gotoAndPlay(2);
    target.pose.alpha = 1;
}

void AutoMatchBoard::emptyTargets() const {
    if (settings_.fill == Appear) return hideTargets(targets_);
    for (Element& target : targets_) target.timeline.gotoAndStop(1);
}

// The pieces decide, not the targets, so there may be more pieces than targets.
bool AutoMatchBoard::panduan() const {
    return AllPutAwayRule::holds(pieces_.pieces());
}

/// An unfinished board gets no answer at all.
void AutoMatchBoard::panding() {
    // The order matters: makeWay() is asked only when the board is finished.
    if (panduan() && feedback_.makeWay()) feedback_.show(Verdict::Right);
}

void AutoMatchBoard::restartF() const {
    pieces_.sendHome();
    for (Element& piece : pieces_.pieces()) piece.visible = true;
    emptyTargets();
}

void AutoMatchBoard::audit() {
    auditSymbols(scene_, pieces_.pieces(), "mc", settings_.pieceKinds);
    auditSymbols(scene_, targets_, settings_.targetSymbols);
    auditLayout(scene_, pieces_.pieces(), targets_, {HitTest::PointInTarget});
}

}  // namespace pond
