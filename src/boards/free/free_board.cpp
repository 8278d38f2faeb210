/*
 * Wires each range of pieces for dragging, double taps and release effects, and adds a die, a turn
 * button or an ambience restart where the settings ask for them. A release runs through up(),
 * which also remembers the piece's number for the turn button; a reset runs through fanhuiF(),
 * which undoes position, scale and, where the settings say so, rotation. The settings are held by
 * reference and must outlive the board.
 */
#include "boards/free/free_board.h"

#include "boards/free/free_audit.h"
#include "frame/ambient_loop.h"

namespace pond {
namespace {

void bianxing(Element& piece) {
    const int look = piece.timeline.currentFrame();
    // Frames 1 and 2 swap; a piece on a later frame is left as it is.
    if (look <= 2) piece.timeline.gotoAndStop(look == 1 ? 2 : 1);
}

}  // namespace

FreeBoard::FreeBoard(Scene& scene, const FreeSettings& settings)
    : scene_(scene),
      settings_(settings),
      spots_(scene.group(settings.spots.letters, settings.spots.count)),
      chrome_(scene, settings.chrome) {
    scene.timeline().stop();
    if (settings.spots.shown == Spots::Hidden) hideTargets(spots_);
    for (const PieceRange& range : settings.pieces) addPieces(range);
    if (settings.die) addDie();
    if (settings.turnButton) scene.onTap("_rotation", [this] { xuanzhuan(*settings_.turnButton); });
    if (settings.prev == OnPrev::RestartAmbience) chrome_.beforePrev([this] { restartAmbience(); });
    chrome_.onReset([this] { fanhuiF(); }, settings.resetSound);
}

void FreeBoard::audit() {
    auditFreeBoard(scene_, settings_);
}

void FreeBoard::addPieces(const PieceRange& range) {
    const Group pieces = scene_.group(range.letters, range.first, range.last);
    const auto release = [this, &range](Element& piece) { up(range, piece); };
    ranges_.push_back({range, {scene_, pieces, release, [this](Element& piece) { down(piece); }}});
    if (range.turns()) {
        const double step = range.doubleTap == OnDoubleTap::Turn45 ? 45 : 90;
        pieces.on(Gesture::DoubleTap, [this, step](Element& piece) { xuanzhuan(piece, step); });
    } else if (range.doubleTap == OnDoubleTap::SwitchLook) {
        for (const Element& piece : pieces) scene_.needFrames(piece, 2);
        pieces.on(Gesture::DoubleTap, bianxing);
    }
}

void FreeBoard::addDie() {
    Element& clip = scene_.element("shaizi");
    clip.on(Gesture::Tap, [&die = shaizi_.emplace(scene_, clip)] { die.yao(); });
}

void FreeBoard::down(Element& piece) const {
    if (settings_.press == OnPress::Raise) piece.raise();
}

void FreeBoard::up(const PieceRange& range, Element& piece) {
    n_ = itemNumber(piece);
    // The scale comes first, so that the spots are tested against the piece at the size it will
    // keep.
    if (range.releaseScale) piece.pose.setScale(*range.releaseScale);
    if (range.snaps) DropSnap{settings_.spots.test}.drop(piece, spots_);
}

void FreeBoard::xuanzhuan(Element& piece, double step) const {
    turn(piece, step);
    if (settings_.tracesTurns) scene_.trace(std::to_string(std::lround(piece.pose.rotation)));
}

void FreeBoard::xuanzhuan(const TurnButton& button) const {
    if (!button.trace.empty()) scene_.trace(std::string{button.trace});
    // Zero means that no piece has been let go yet; the trace line is written even then.
    if (n_ > 0) turn(ranges_.front().drag.pieces()[n_], button.step);
}

void FreeBoard::fanhuiF() const {
    for (const auto& [range, drag] : ranges_) {
        drag.sendHome();
        drag.restoreScales();
        for (Element& piece : drag.pieces()) {
            // This overrides the scale just restored: a piece with a resetScale of 0.61 goes to
            // 0.61 whatever it started with.
            if (range.resetScale) piece.pose.setScale(*range.resetScale);
            // Upright means 0, not the rotation that the scene gave the piece.
            if (settings_.resetsRotationOf(range)) piece.pose.rotation = 0;
        }
    }
}

void FreeBoard::restartAmbience() const {
    const Scene* opener = scene_.opener();
    // Nothing happens when there is no opener or when its behaviour has no ambience; dynamic_cast
    // turns a null behaviour into null.
    if (auto* ambience = opener ? dynamic_cast<HasAmbience*>(opener->behaviour()) : nullptr)
        ambience->qingwa();
}

}  // namespace pond
