#include "boards/rules/box_boards.h"

#include <numeric>

#include "boards/drag/drag_audit.h"
#include "boards/drag/drag_rules.h"

namespace pond {
namespace {

/// True when the first box holds only even pieces and the second only odd ones.
bool jiansuo(const Group& b1Arr, const Group& b2Arr) {
    const auto even = [](const Element& piece) { return itemNumber(piece) % 2 == 0; };
    return std::ranges::all_of(b1Arr, even) && std::ranges::none_of(b2Arr, even);
}

std::string_view tagLetter(const Element& piece, size_t place) {
    return std::string_view{piece.biaoji}.substr(std::min(place, piece.biaoji.size()), 1);
}

/// True when the first box holds all the pieces with one letter at this place of their tag and no others,
/// and the second as many pieces as are left. Either letter may go first.
bool sortedByLetter(const Group& pieces, const Group& boxes, size_t place) {
    const Group first = piecesIn(boxes[1], pieces);
    if (first.size() == 0) return false;
    const auto alike = [&](const Element& piece) {
        return tagLetter(piece, place) == tagLetter(first[1], place);
    };
    return std::ranges::all_of(first, alike) && first.size() == std::ranges::count_if(pieces, alike) &&
           piecesIn(boxes[2], pieces).size() == pieces.size() - first.size();
}

}  // namespace

BoxBoard::BoxBoard(Scene& scene, const BoxSettings& settings)
    : RuleBoard(scene, settings.chrome, settings.check),
      settings_(settings),
      boxes_(scene.group("b", std::ssize(settings.counts))),
      pieces_(scene, scene.group("a", std::reduce(settings.counts.begin(), settings.counts.end()))) {}

bool BoxBoard::panduan() const {
    const Group& pieces = pieces_.pieces();
    if (!BoxCountRule{settings_.counts}.holds(pieces, boxes_)) return false;
    return settings_.sort == BoxSettings::Sort::Any ||
           jiansuo(piecesIn(boxes_[1], pieces), piecesIn(boxes_[2], pieces));
}

void BoxBoard::audit() {
    auditBoxes(scene_, pieces_.pieces(), boxes_);
}

BoxTagBoard::BoxTagBoard(Scene& scene, const BoxTagSettings& settings)
    : RuleBoard(scene, settings.chrome, CheckPolicy::ClipEnd),
      settings_(settings),
      b_(scene.group("b", 2)),
      c_(scene.group("c", 2)),
      pieces_(scene, scene.group("a", std::ssize(settings.pieceKinds)), nullptr, &Element::raise) {
    scene.onTap("jiangli1", [this] { jiangli_.panding(); });
}

/// Once any piece touches pair c, pair b is not looked at.
bool BoxTagBoard::panduan() const {
    const Group& pieces = pieces_.pieces();
    const bool usesC = piecesIn(c_[1], pieces).size() + piecesIn(c_[2], pieces).size() > 0;
    return usesC ? sortedByLetter(pieces, c_, 1) : sortedByLetter(pieces, b_, 0);
}

void BoxTagBoard::audit() {
    const Group& pieces = pieces_.pieces();
    auditSymbols(scene_, pieces, "mc", settings_.pieceKinds);
    for (int n = 1; n <= pieces.size(); ++n) {
        const std::string_view tag = settings_.tags[settings_.pieceKinds[n - 1] - 1];
        if (pieces[n].biaoji != tag)
            scene_.fault(pieces[n], pieces[n].name + " must have the biaoji " + inQuotes(tag));
    }
    auditBoxes(scene_, pieces, b_ + c_);
}

}  // namespace pond
