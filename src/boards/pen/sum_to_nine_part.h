// Two columns of tiles whose rows make nine, and three targets beside them for the tiles that show a nine.
#pragma once

#include "boards/rules/sum_pairs_part.h"

namespace pond {

class SumToNinePart {
public:
    /// The last tiles of `settings` are the nines, which show the rows' total, and its extra slots their
    /// targets.
    SumToNinePart(Scene& scene, const SumPairsSettings& settings);

    /// Writes what it found of the rows, column d, column c and the nines to the trace.
    bool panduan() const;
    void reset() const { sums_.reset(); }
    void audit() const;

private:
    bool jiansuo2() const;

    Scene& scene_;
    SumPairsPart sums_;
    int nine_;  ///< The rows' total, which the nines show.
    Group nines_;
    Group targets_;
};

}  // namespace pond
