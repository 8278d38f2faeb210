/*
 * Runs one board from its row: match_ judges pieces on targets by kind, loose_ those sorted into
 * boxes, and jiangli_ is given panduan() for the verdict on both. Three of the extras are wired up
 * in the constructor, as callbacks or through results_ and cue_, which stay empty or null on other
 * boards. A reset goes through restartF().
 */
#include "boards/drag/kind_match_board.h"

namespace pond {
namespace {

using enum KindMatchRow::Extra;
using enum JudgeTrace::Line;

constexpr std::string_view cueLabel = "h1";

std::string both(int first, int second) {
    return std::to_string(first) + " " + std::to_string(second);
}

}  // namespace

KindMatchBoard::KindMatchBoard(Scene& scene, const KindMatchRow& row)
    : scene_(scene),
      row_(row),
      chrome_(scene, row.chrome),
      match_(scene, row.match),
      loose_(scene, row.loose),
      jiangli_(scene, {.policy = row.check}, [this] { return panduan(); }) {
    chrome_.onReset([this] { restartF(); });
    if (row.extra == OpenerReplay) chrome_.beforePrev([this] { replayOpener(); });
    // Paired with the pieces by number; setRevealed() needs the second frame.
    if (row.extra == RevealOnSuccess) results_ = scene.group("c", match_.pieces().size());
    for (const Element& result : results_) scene.needFrames(result, 2);
    if (row.extra == CueClip) {
        cue_ = &scene.element("mc1");
        scene.needLabel(*cue_, cueLabel);
        chrome_.afterGuide([this] { playCue(); });
    }
}

void KindMatchBoard::audit() {
    match_.audit();
    loose_.audit();
    for (const Element& piece : loose_.pieces()) {
        if (pieceKind(piece) != 0) scene_.fault(piece, piece.name + " has no kind: write symbol=\"\"");
    }
    scene_.group("c", row_.scenery);
    for (const Element& piece : match_.pieces()) {
        if (row_.unscaled && (piece.pose.scaleX != 1 || piece.pose.scaleY != 1)) {
            scene_.fault(piece, piece.name + " must start at scale 1: give it a size instead");
        }
    }
}

bool KindMatchBoard::panduan() {
    // Both judges run before their answers are combined, so a wrong box does not keep the pairs
    // from being judged and traced.
    const bool sorted = loose_.jiance([this](int box) {
        if (row_.trace.boxes) scene_.trace(std::to_string(box));
    });
    const bool matched = match_.solved(std::bind_front(&KindMatchBoard::notePair, this));
    // f1_ tells of the last pair noted, even one from an earlier judgement when this one noted
    // none.
    if (row_.trace.flags) scene_.trace(std::string{f1_ ? "true" : "false"} + " false false false false");
    if (sorted && matched) setRevealed(true);
    return sorted && matched;
}

void KindMatchBoard::notePair(const Element& piece, const Element& target) {
    // Set before the line is chosen, as it decides between the match and mismatch settings.
    f1_ = pieceKind(piece) == pieceKind(target);
    const JudgeTrace::Line line = f1_ ? row_.trace.match : row_.trace.mismatch;
    if (line == Word) scene_.trace(f1_ ? "bb" : "cc");
    if (line == BothNumbers) scene_.trace(both(itemNumber(piece), itemNumber(target)));
    if (line == TargetNumber) scene_.trace(std::to_string(itemNumber(target)));
    if (line == BothKinds) scene_.trace(both(pieceKind(piece), pieceKind(target)));
}

void KindMatchBoard::restartF() {
    jiangli_.reset();
    f1_ = false;
    match_.reset();
    loose_.reset();
    // Shows again the pieces that a success hid in favour of their results.
    setRevealed(false);
    if (row_.extra == ResetHidesTargets) {
        for (Element& target : match_.targets()) target.visible = false;
    }
    playCue();
}

void KindMatchBoard::setRevealed(bool revealed) const {
    // Without RevealOnSuccess results_ is empty and this does nothing.
    for (int n = 1; n <= results_.size(); ++n) {
        match_.pieces()[n].visible = !revealed;
        results_[n].timeline.gotoAndStop(revealed ? 2 : 1);
    }
}

void KindMatchBoard::playCue() const {
    if (cue_) cue_->timeline.gotoAndPlay(cueLabel);
}

void KindMatchBoard::replayOpener() const {
    if (const Scene* opener = scene_.opener()) opener->timeline().gotoAndPlay(2);
}

}  // namespace pond
