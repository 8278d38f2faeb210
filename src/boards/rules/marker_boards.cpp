/*
 * Lets the child choose an answer with a dragged marker, in two ways. For the tick, the check
 * looks at which answers it overlaps at that moment. The other marker leaves its trace on the
 * options: their alpha is the board's only record of the choice, written by a drop, read by the
 * check and cleared by a reset.
 */
#include "boards/rules/marker_boards.h"

#include "boards/drag/drag_audit.h"
#include "boards/rules/board_rules.h"

namespace pond {
namespace {

constexpr DropSnap byOverlap{HitTest::BoxOverlap};

// `DragPieces` takes a group, so a lone element is wrapped in one; it is then number 1, which
// `pieces()[1]` in the tick's check relies on.
Group groupOf(Element& member) {
    Group group;
    group.add(member);
    return group;
}

}  // namespace

TickBoard::TickBoard(Scene& scene, const MarkerSettings& settings)
    : RuleBoard(scene, settings.chrome, CheckPolicy::ResetOnly),
      settings_(settings),
      answers_(scene.group("a", settings.answers)),
      gou_(scene, groupOf(scene.element("gou")), [this](Element& gou) { byOverlap.drop(gou, answers_); }) {}

bool TickBoard::panduan() const {
    return TickRule{.test = byOverlap.test, .rightAnswer = settings_.rightAnswer}.holds(gou_.pieces()[1],
                                                                                        answers_);
}

void TickBoard::audit() {
    auditLayout(scene_, gou_.pieces(), answers_, byOverlap);
}

MarkBoard::MarkBoard(Scene& scene, const MarkerSettings& settings)
    : RuleBoard(scene, settings.chrome, CheckPolicy::ResetOnly),
      settings_(settings),
      options_(scene.group("b", settings.answers)),
      marker_(scene, scene.group("a", 1), [this](Element& marker) { dropMark(marker); }) {
    hideTargets(options_);
}

/// Marks pile up; only a reset takes them away.
void MarkBoard::dropMark(const Element& marker) const {
    // The loop goes on after a hit: a marker dropped across b1 and b2 shows both, and the check
    // then fails until a reset.
    for (Element& option : options_) {
        if (touches(byOverlap.test, marker, option)) option.pose.alpha = 1;
    }
    marker_.sendHome();
}

bool MarkBoard::panduan() const {
    std::vector<bool> marked;
    for (const Element& option : options_) marked.push_back(option.pose.alpha == 1);
    return MarkRule{settings_.rightAnswer}.holds(marked);
}

void MarkBoard::restore() {
    // Only the marks need clearing, since each drop has already sent the marker home.
    hideTargets(options_);
}

void MarkBoard::audit() {
    auditLayout(scene_, marker_.pieces(), options_, byOverlap);
}

}  // namespace pond
