/*
 * Joins one or two link parts and an optional drag task into a board with a single verdict. Both
 * link parts draw on the one layer `sp_`, and `jiangli_` asks `panduan` for the verdict. The reset
 * and the next button share `startOver`, which leaves the check button alone.
 */
#include "boards/line/link_board.h"

#include "boards/drag/drag_audit.h"
#include "boards/line/glow_mark.h"

namespace pond {

using enum NextCleanUp;

// `settings` is kept by reference and must outlive the board. `sp_` is declared before the link
// parts because they clear it while they are being built.
LinkBoard::LinkBoard(Scene& scene, const LinkBoardSettings& settings)
    : scene_(scene),
      settings_(settings),
      chrome_(scene, settings.chrome),
      sp_(scene),
      links_(scene, sp_, settings.links),
      jiangli_(scene, {settings.check, WhileShowing::Ignore, settings.verdictSound},
               [this] { return panduan(); }) {
    if (settings.secondLinks) secondLinks_.emplace(scene, sp_, *settings.secondLinks).shareScreenWith(links_);
    if (settings.drag) drag_.emplace(scene, *settings.drag);
    if (settings.next == NextLoadOnly) chrome_.raiseSuccessor();
    chrome_.onReset([this] { restartF(); }, settings.resetSound);
    chrome_.beforeNext([this] { cleanUpForNext(); });
}

void LinkBoard::audit() {
    auditSymbols(scene_, links_.groupA(), settings_.aSymbols);
    auditSymbols(scene_, links_.groupB(), settings_.bSymbols);
    links_.audit();
    if (secondLinks_) secondLinks_->audit();
    if (drag_) drag_->audit();
}

bool LinkBoard::panduan() const {
    // An optional task that the board lacks counts as done.
    return links_.holds() && (!secondLinks_ || secondLinks_->holds()) && (!drag_ || drag_->solved());
}

void LinkBoard::restartF() {
    jiangli_.reset();
    startOver();
}

void LinkBoard::startOver() {
    links_.reset();
    if (secondLinks_) secondLinks_->reset();
    if (drag_) drag_->reset();
    // Resetting the links forgets the pending item but leaves its glow, so the glow on B has to be
    // taken off here.
    if (settings_.resetGlow == ResetGlow::ClearedFromB) removFilter(links_.groupB());
}

void LinkBoard::cleanUpForNext() {
    // The layer is shared, so this one call wipes the second part's lines too. The records stay,
    // and `panduan` still counts them.
    if (settings_.next == NextClearLines) links_.clearLines();
    if (settings_.next == NextFullReset) restartF();
    if (settings_.next == NextResetNoRearm) startOver();
}

}  // namespace pond
