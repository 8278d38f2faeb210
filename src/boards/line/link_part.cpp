/*
 * Turns taps into links. The first tap makes an item pending and glowing, and a tap on the other
 * group then calls `finish`, which draws the line, records the link and locks the ends that the
 * settings name. The rule judges only the records in `bArr_`, so lines can be wiped without
 * changing the verdict.
 */
#include "boards/line/link_part.h"

#include "boards/line/glow_mark.h"
#include "boards/line/link_audit.h"

namespace pond {
namespace {

constexpr LineStyle linkLine{.width = 3, .colour = {0xFF0000}, .halo = 3};

}  // namespace

// The groups are built from `settings_`, since `settings` has been moved from by then. This relies
// on `settings_` being declared before them.
LinkPart::LinkPart(Scene& scene, DrawLayer& sp, LinkSettings settings)
    : scene_(scene),
      sp_(sp),
      settings_(std::move(settings)),
      a_(scene.group(settings_.aLetter, settings_.a)),
      b_(scene.group(settings_.bLetter, settings_.b)) {
    reset();
}

void LinkPart::shareScreenWith(LinkPart& other) {
    // Each part keeps a plain pointer to the other, so neither may be used after the other is
    // gone.
    neighbour_ = &other;
    other.neighbour_ = this;
}

bool LinkPart::holds() const {
    return std::visit([this](const auto& rule) { return rule.holds(bArr_); }, settings_.rule);
}

void LinkPart::clearLines() {
    sp_.clear();
    an_ = bn_ = std::nullopt;
}

void LinkPart::reset() {
    clearLines();
    // One empty list for each item of the recording group, which also drops the old links.
    bArr_ = LinkRecords(recordsByA() ? a_.size() : b_.size());
    // Wiring the taps again undoes UnwireLock, and enabling the pointer below undoes PointerLock.
    a_.on(Gesture::Tap, [this](Element& item) { aFun1(item); });
    b_.on(Gesture::Tap, [this](Element& item) { bFun1(item); });
    for (Element& item : a_) item.pointerEnabled = true;
    for (Element& item : b_) item.pointerEnabled = true;
}

void LinkPart::audit() const {
    const auto partners = [this](const Element& a, const Element& b) {
        return std::visit([&](const auto& rule) { return rule.partners(a, b); }, settings_.rule);
    };
    // Here each B item takes one link while an A item may take many, so B is the group that
    // chooses. The lambda swaps its arguments back because the rules expect the A item first.
    if (settings_.locked == Locked::OnlyB) {
        auditLinks(scene_, b_, a_, [&](const Element& b, const Element& a) { return partners(a, b); });
    } else {
        auditLinks(scene_, a_, b_, partners);
    }
}

void LinkPart::aFun1(Element& item) {
    // With a B item pending this tap completes a link. Otherwise it replaces any A item that was
    // pending.
    if (bn_) return finish(item, b_[*bn_]);
    if (neighbour_) neighbour_->unglow();
    unglow();
    creatFilter(item);
    an_ = itemNumber(item);
}

void LinkPart::bFun1(Element& item) {
    if (an_) return finish(a_[*an_], item);
    unglow();
    creatFilter(item);
    bn_ = itemNumber(item);
}

void LinkPart::finish(Element& a, Element& b) {
    if (neighbour_) neighbour_->unglow();
    unglow();
    an_ = bn_ = std::nullopt;
    sp_.draw(a.pose.position, b.pose.position, linkLine);
    // Item numbers start at 1 and lists at 0: recorded by B, a link from a3 to b1 goes into
    // `bArr_[0]`.
    bArr_[itemNumber(recordsByA() ? a : b) - 1].push_back({a, b});
    if (settings_.locked != Locked::OnlyB) lock(a);
    if (settings_.locked != Locked::OnlyA) lock(b);
}

void LinkPart::lock(Element& item) const {
    if (settings_.lock == LockMode::PointerLock) {
        item.pointerEnabled = false;
    } else {
        item.off(Gesture::Tap);
    }
}

void LinkPart::unglow() const {
    removFilter(a_);
    removFilter(b_);
}

bool LinkPart::recordsByA() const {
    return settings_.record == RecordMode::RecordByA || settings_.record == RecordMode::HeadRecord;
}

}  // namespace pond
