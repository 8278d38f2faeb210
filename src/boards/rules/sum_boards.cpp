/*
 * Builds the two boards from their parts and forwards restoring and auditing to them. In
 * LinePlusSumBoard `links_` is handed `sp_` on construction, so `sp_` has to stay declared before
 * it.
 */
#include "boards/rules/sum_boards.h"

namespace pond {

SumPairsBoard::SumPairsBoard(Scene& scene, const SumPairsBoardSettings& settings)
    : RuleBoard(scene, settings.chrome, CheckPolicy::ClipEnd),
      sums_(scene, settings.sums),
      props_(scene, scene.group("a", settings.props)) {}

void SumPairsBoard::restore() {
    sums_.reset();
    props_.sendHome();
}

LinePlusSumBoard::LinePlusSumBoard(Scene& scene, const LinePlusSumSettings& settings)
    : RuleBoard(scene, settings.chrome, CheckPolicy::ClipEnd),
      sp_(scene),
      links_(scene, sp_, settings.links),
      sums_(scene, settings.sums) {}

void LinePlusSumBoard::restore() {
    sums_.reset();
    links_.reset();
}

void LinePlusSumBoard::audit() {
    links_.audit();
    sums_.audit();
}

}  // namespace pond
