/*
 * Adds a fourth check, the nines on their own targets, to the three findings of SumPairsPart.
 */
#include "boards/pen/sum_to_nine_part.h"

#include <sstream>

#include "boards/drag/drag_audit.h"
#include "boards/drag/drag_rules.h"

namespace pond {

// With 15 tiles, 6 rows and 3 extra slots, the nines are tiles 13 to 15 and their targets d7 to
// d9. The tile count comes from sums_, so sums_ must stay declared before nines_.
SumToNinePart::SumToNinePart(Scene& scene, const SumPairsSettings& settings)
    : scene_(scene),
      sums_(scene, settings),
      nine_(settings.rule.total),
      nines_(
          scene.group(settings.tiles, sums_.tiles().size() - settings.extraSlots + 1, sums_.tiles().size())),
      targets_(scene.group("d", settings.rule.rows + 1, settings.rule.rows + settings.extraSlots)) {}

bool SumToNinePart::panduan() const {
    const auto [f1, f2, f3] = sums_.findings();
    // Worked out before the return, so that the trace shows all four results even when an early
    // one is false.
    const bool f4 = jiansuo2();
    std::ostringstream flags;
    flags << std::boolalpha << f1 << ' ' << f2 << ' ' << f3 << ' ' << f4;
    scene_.trace(flags.str());
    return f1 && f2 && f3 && f4;
}

/// One nine on one target is enough.
bool SumToNinePart::jiansuo2() const {
    return KindPairRule{}.holds(nines_, targets_);
}

void SumToNinePart::audit() const {
    sums_.audit();
    auditSymbols(scene_, targets_, "mc", std::vector(targets_.size(), nine_));
}

}  // namespace pond
