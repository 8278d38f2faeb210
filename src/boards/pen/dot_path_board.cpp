#include "boards/pen/dot_path_board.h"

#include "boards/line/glow_mark.h"
#include "frame/reach_audit.h"

namespace pond {
namespace {

constexpr int dotCount = 50;
constexpr LineStyle pathLine{5, Colour{0x000000}};

}  // namespace

DotPathBoard::DotPathBoard(Scene& scene)
    : scene_(scene), tool_(scene), dots_(scene.group("a", dotCount)), sp_(scene), chrome_(scene) {
    dots_.on(Gesture::Tap, [this](Element& dot) { aFun(dot); });
    tool_.afterPickUp([this] {
        tool_.pen().raise();
        chrome_.raiseSuccessor();
    });
    chrome_.beforeNext([this] { tidy(); });
    chrome_.onReset([this] {
        tidy();
        dots_[1].pointerEnabled = true;
    });
}

void DotPathBoard::aFun(Element& dot) {
    if (!tool_.isPen()) return;
    removFilter(dots_);
    creatFilter(dot);
    const Point here = dot.pose.position;
    if (itemNumber(dot) == 1) {
        dot.pointerEnabled = false;
        old_ = here;
    }
    if (!old_) return;
    sp_.draw(*old_, here, pathLine);
    old_ = here;
    if (itemNumber(dot) == dotCount) old_.reset();
}

void DotPathBoard::tidy() {
    removFilter(dots_);
    sp_.clear();
    old_.reset();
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
