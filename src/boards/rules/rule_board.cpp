/*
 * Ties the check button to the derived board's `panduan` and the reset control to `restartF`,
 * which resets the button and then the pieces.
 */
#include "boards/rules/rule_board.h"

namespace pond {

// Both lambdas end in virtual calls, so neither may run before the derived board is built.
RuleBoard::RuleBoard(Scene& scene, const ChromeOptions& chrome, CheckPolicy policy, ResetSound resetSound)
    : scene_(scene),
      chrome_(scene, chrome),
      jiangli_(scene, {.policy = policy, .whileShowing = WhileShowing::Ignore},
               [this] { return panduan(); }) {
    chrome_.onReset([this] { restartF(); }, resetSound);
}

void RuleBoard::restartF() {
    jiangli_.reset();
    restore();
}

}  // namespace pond
