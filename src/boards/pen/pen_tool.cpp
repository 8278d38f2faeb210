/*
 * Moves a pen with the pointer between a tap on it and a tap on a tray. penNum_ is the shared
 * state: penchange() sets it, gensui() reads it at each tick, and fangxia() clears it and stops
 * the ticking.
 */
#include "boards/pen/pen_tool.h"

#include "frame/reach_audit.h"

namespace pond {

PenTool::PenTool(Scene& scene, const PenSetup& setup) : scene_(scene), setup_(setup) {
    for (const std::string_view name : setup.pens) {
        Element& pen = scene.element(name);
        pens_.add(pen);
        p_.push_back(pen.pose.position);
        // The number is copied into the handler just after the pen is added, so the first pen gets
        // 1.
        pen.on(Gesture::Tap, [this, number = pens_.size()] { penchange(number); });
    }
    for (const std::string_view name : setup.trays) trays_.add(scene.element(name));
    trays_.on(Gesture::Tap, [this](Element&) {
        fangxia();
        if (afterTrayTap_) afterTrayTap_();
    });
}

/// A held pen takes no presses, so that a finger reaches what lies under it.
void PenTool::penchange(int number) {
    // When two pens are swapped, this also sends the old one back, if the setup says AtStart.
    rest(setup_.onPickUp);
    penNum_ = number;
    for (Element& each : pens_) each.pointerEnabled = &each != &pen(number);
    // One tick handler is enough for all pens, since gensui() looks up penNum_ afresh.
    if (!follow_.running()) follow_ = scene_.scope().on(Trigger::Tick, [this] { gensui(); });
    if (afterPickUp_) afterPickUp_();
}

void PenTool::gensui() const {
    pen(penNum_).pose.position = scene_.stage().pointer().position();
}

void PenTool::fangxia() {
    if (penNum_ == 0) return;
    // This must come before penNum_ is cleared, and before rest(), which may move the pen back to
    // its start.
    gensui();  // A quick finger is on the tray and off again between two ticks.
    pen(penNum_).pointerEnabled = true;
    penNum_ = 0;
    follow_.stop();
    rest(setup_.onPutDown);
}

void PenTool::rest(PenRest where) const {
    if (where == PenRest::InPlace) return;
    // Pens count from 1, but the vector of start positions from 0.
    for (int number = 1; number <= pens_.size(); ++number) pen(number).pose.position = p_[number - 1];
}

void PenTool::audit() const {
    auditReach(scene_, pens_);
    auditReach(scene_, trays_);
    for (const Element& pen : pens_) auditStacking(pen);
}

void PenTool::auditStacking(const Element& pen) const {
    for (const auto& other : scene_.root().children()) {
        const bool isAPen = std::ranges::count(setup_.pens, other->name) > 0;
        if (isAPen || other->index() < pen.index() || !other->bounds().overlaps(playArea)) continue;
        scene_.fault(pen, pen.name + " would slip under things: write it last, just before the controls");
    }
}

}  // namespace pond
