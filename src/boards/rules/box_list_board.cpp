/*
 * Takes in pieces as they are dropped and remembers which of them reached their own box in the
 * current mode. A mode button sets the mode and then resets the board, so no score carries over.
 * The verdict only compares how many pieces are remembered with how many there are; it does not
 * read positions again.
 */
#include "boards/rules/box_list_board.h"

#include "boards/drag/drag_audit.h"

namespace pond {
namespace {

constexpr HitTest overBox = HitTest::PointInPiece;

}  // namespace

BoxListBoard::BoxListBoard(Scene& scene, const BoxListSettings& settings)
    : RuleBoard(scene, settings.chrome, CheckPolicy::ResetOnly),
      settings_(settings),
      sd_(scene.sound("sond")),
      boxes_(scene.group("c", settings.modes.back().lastBox)),
      pieces_(scene, scene.group("a", std::ssize(settings.modes.front().ownBoxes)),
              [this](Element& piece) { dropIntoBox(piece); }) {
    scene.group("b", std::ssize(settings.modes)).on(Gesture::Tap, [this](Element& button) { bFun(button); });
    // Sets `mode_`, which is null until now and which drops and checks dereference.
    enter(settings.modes.front());
}

void BoxListBoard::bFun(const Element& button) {
    enter(settings_.modes[itemNumber(button) - 1]);
    restartF();
    chrome_.say(sd_);
}

void BoxListBoard::enter(const Mode& mode) {
    mode_ = &mode;
    for (int n = 1; n <= boxes_.size(); ++n) boxes_[n].visible = n >= mode.firstBox && n <= mode.lastBox;
}

/// Any box swallows the piece, even one that this mode hides.
void BoxListBoard::dropIntoBox(Element& piece) {
    const int n = itemNumber(piece);
    // A set counts a piece once. In lesson 12's first mode piece 2 belongs in c3; dropped on c1
    // alone it vanishes but adds no number, so the check finds fewer than 6 and fails.
    if (touches(overBox, piece, boxes_[mode_->ownBoxes[n - 1]])) ca_.insert(n);
    for (const Element& box : boxes_) {
        if (touches(overBox, piece, box)) piece.visible = false;
    }
}

bool BoxListBoard::panduan() const {
    return ca_.size() == mode_->ownBoxes.size();
}

void BoxListBoard::restore() {
    ca_.clear();
    pieces_.sendHome();
    for (Element& piece : pieces_.pieces()) piece.visible = true;
}

void BoxListBoard::audit() {
    const Mode& first = settings_.modes.front();
    const Group shown = scene_.group("c", first.firstBox, first.lastBox);
    for (const Mode& mode : settings_.modes) {
        auditLayout(scene_, pieces_.pieces(), scene_.group("c", mode.firstBox, mode.lastBox), {overBox});
    }
    for (const Element& box : boxes_) {
        const auto atSamePlace = [&](const Element& other) {
            return other.pose.position == box.pose.position;
        };
        // Boxes of the first mode pass by matching themselves, so only boxes of later modes can be
        // reported.
        if (std::ranges::any_of(shown, atSamePlace)) continue;
        scene_.fault(box, box.name +
                              " swallows pieces even when hidden, so it must stand exactly where a box of "
                              "the first mode does");
    }
}

}  // namespace pond
