/*
 * Runs two kinds of box board. The first hands its verdict, reset and audit to a `SortingPart`.
 * The second stores nothing on a drop: each check reads the pieces in its boxes afresh and chooses
 * which pair of boxes to judge by.
 */
#include "boards/rules/box_boards.h"

#include "boards/drag/drag_audit.h"
#include "boards/drag/drag_rules.h"
#include "boards/rules/board_rules.h"

namespace pond {
namespace {

/// The pieces in box `number` of `boxes`.
Group in(const Group& boxes, int number, const Group& pieces) {
    return piecesIn(boxes[number], pieces);
}

}  // namespace

// `sorting_` must stay declared before `boxes_`, because `boxes_` is built from it.
BoxBoard::BoxBoard(Scene& scene, const BoxSettings& settings)
    : RuleBoard(scene, settings.chrome, settings.check),
      sorting_{.pieceGroup = "a", .last = settings.pieces, .boxGroup = "b", .rule = settings.rule},
      boxes_(scene, sorting_) {}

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
    const bool usesC = in(c_, 1, pieces).size() + in(c_, 2, pieces).size() > 0;
    // The rule's number is the place of the letter to sort by. With lesson 12's tags, place 0
    // parts "hy" and "hf" from "ly", and place 1 parts "hy" and "ly" from "hf".
    return usesC ? BoxTagRule{1}.holds(pieces, in(c_, 1, pieces), in(c_, 2, pieces))
                 : BoxTagRule{0}.holds(pieces, in(b_, 1, pieces), in(b_, 2, pieces));
}

void BoxTagBoard::audit() {
    const Group& pieces = pieces_.pieces();
    auditSymbols(scene_, pieces, "mc", settings_.pieceKinds);
    for (int n = 1; n <= pieces.size(); ++n) {
        // Kinds count from 1 and `tags` from 0: in lesson 12 piece 5 has kind 3, so it must carry
        // `tags[2]`, "hf".
        const std::string_view tag = settings_.tags[settings_.pieceKinds[n - 1] - 1];
        if (pieces[n].biaoji != tag)
            scene_.fault(pieces[n], pieces[n].name + " must have the biaoji " + inQuotes(tag));
    }
    auditBoxes(scene_, pieces, b_ + c_);
}

}  // namespace pond
