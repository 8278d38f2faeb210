/*
 * Draws a line from dot to dot as the child taps them with the pen. Tapping dot 1 opens the path,
 * each later tap draws from `old_` to the new dot, and dot 50 closes it. The order of the dots
 * between is not checked.
 */
#include "boards/pen/dot_path_board.h"

#include "boards/line/glow_mark.h"
#include "frame/reach_audit.h"

namespace pond {
namespace {

constexpr int dotCount = 50;
constexpr LineStyle pathLine{.width = 5, .colour = {0x000000}, .halo = 3};

}  // namespace

DotPathBoard::DotPathBoard(Scene& scene, const ChromeRow& row)
    : scene_(scene), tool_(scene), dots_(scene.group("a", dotCount)), sp_(scene), chrome_(scene, row.chrome) {
    dots_.on(Gesture::Tap, [this](Element& dot) { aFun(dot); });
    tool_.afterPickUp([this] {
        // The successor is raised after the pen and so ends up above it.
        tool_.pen().raise();
        chrome_.raiseSuccessor();
    });
    chrome_.beforeNext([this] { tidyForNext(); });
    chrome_.onReset([this] { restartF(); });
}

void DotPathBoard::aFun(Element& dot) {
    if (!tool_.isPen()) return;
    removFilter(dots_);
    creatFilter(dot);
    const int n = itemNumber(dot);
    if (n == 1) {
        // Dot 1 takes no more taps, so an open path cannot start afresh. Setting `old_` to the dot
        // itself makes the first line below run from the dot to itself.
        dot.pointerEnabled = false;
        old_ = dot.pose.position;
        isBegin_ = true;
    }
    if (isBegin_) sp_.draw(old_, dot.pose.position, pathLine);
    // Closing comes after the drawing, so the line into dot 50 is still made.
    if (n == dotCount) isBegin_ = false;
    old_ = dot.pose.position;
}

void DotPathBoard::restartF() {
    wipe();
    dots_[1].pointerEnabled = true;
}

/// The first dot stays used up: only a reset lets another path begin.
void DotPathBoard::tidyForNext() {
    tool_.pen().putBelow(sp_.element());
    wipe();
}

void DotPathBoard::wipe() {
    removFilter(dots_);
    sp_.clear();
    // `old_` may keep its stale value, since dot 1 sets it before the next line is drawn.
    isBegin_ = false;
    tool_.fangxia();
}

void DotPathBoard::audit() {
    tool_.audit();
    for (const Element& dot : dots_) {
        if (!pressReaches(scene_.stage(), dot, dot.pose.position))
            scene_.fault(dot, "a tap on the point of " + dot.name + " misses it: space the dots out");
    }
}

}  // namespace pond
