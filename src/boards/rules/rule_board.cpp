#include "boards/rules/rule_board.h"

namespace pond {

RuleBoard::RuleBoard(Scene& scene, CheckPolicy policy, ResetSound resetSound)
    : scene_(scene),
      chrome_(scene),
      check_(scene, {.policy = policy, .whileShowing = WhileShowing::Ignore}, [this] { return panduan(); }) {
    chrome_.onReset([this] { restartF(); }, resetSound);
}

void RuleBoard::restartF() {
    check_.reset();
    restore();
}

}  // namespace pond
