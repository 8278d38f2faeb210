/*
 * Follows the pointer from press to release and sends each gesture from the innermost element up
 * to the root. release only returns the tapped element; Tap and DoubleTap go out in tap. Between
 * calls it holds bare pointers into the tree, so forget must run before a subtree is destroyed.
 */
#include "stage/pointer.h"

#include <utility>

namespace pond {
namespace {

constexpr Time doubleTapTime = 400ms;
constexpr double doubleTapReach = 40;

Element* commonAncestor(Element* a, const Element* b) {
    while (a && b && !b->isWithin(*a)) a = a->parent();
    return b ? a : nullptr;
}

Element* doubleTapTaker(Element* element) {
    while (element && !element->handler(Gesture::DoubleTap)) element = element->parent();
    return element;
}

Point inParentOf(const Element& element, Point point) {
    const Matrix toDisplay = element.parent()->toDisplay();
    return toDisplay.flat() ? element.pose.position : toDisplay.inverse() * point;
}

}  // namespace

void Pointer::startDrag(Element& element) {
    dragged_ = &element;
    // The offset from pointer to element, in the parent's coordinates: an element at (100, 100)
    // gripped at (110, 105) keeps (-10, -5), so it does not jump to the pointer.
    grip_ = element.pose.position - inParentOf(element, position_);
}

void Pointer::move(Point to) {
    position_ = {std::clamp(to.x, stageBox.left, stageBox.right),
                 std::clamp(to.y, stageBox.top, stageBox.bottom)};
    if (dragged_) dragged_->pose.position = inParentOf(*dragged_, position_) + grip_;
}

void Pointer::press() {
    pressedAt_ = position_;
    pressed_ = root_.elementAt(position_);
    send(Gesture::Press, pressed_);
}

Element* Pointer::release() {
    pressedAt_.reset();
    // The held pointers are cleared before the Release handlers run, so a drag that one of them
    // starts is kept.
    Element* released = dragged_ ? std::exchange(dragged_, nullptr) : root_.elementAt(position_);
    // Pressing one child and releasing on its sibling taps the parent they share.
    Element* tapped = commonAncestor(std::exchange(pressed_, nullptr), released);
    send(Gesture::Release, released);
    return tapped;
}

void Pointer::tap(Element& element, Point pressedAt, Time now) {
    // A drag ends in a tap too, but one that travelled is no half of a double tap.
    Element* taker = distance(pressedAt, position_) <= doubleTapReach ? doubleTapTaker(&element) : nullptr;
    const bool isSecond = taker && taker == lastTap_.element && now - lastTap_.time <= doubleTapTime &&
                          distance(lastTap_.position, position_) <= doubleTapReach;
    // A completed pair stores no element, so a third tap begins a new pair: of taps at 0, 300, 600
    // and 900 ms, the second and fourth are double.
    lastTap_ = {isSecond ? nullptr : taker, position_, now};
    send(Gesture::Tap, &element);
    if (isSecond) send(Gesture::DoubleTap, taker);
}

void Pointer::forget(const Element& closed) {
    for (Element** held : {&pressed_, &dragged_, &lastTap_.element}) {
        // isWithin also holds for the element itself, so a pointer to `closed` is dropped too.
        if (*held && (*held)->isWithin(closed)) *held = nullptr;
    }
}

void Pointer::send(Gesture gesture, Element* innermost) const {
    // Checked again at every step, so the climb ends if a handler has detached the branch from the
    // root.
    for (Element* element = innermost; element && element->isWithin(root_); element = element->parent()) {
        // A copy, because a handler may take itself off its element.
        if (const Element::Handler handler = element->handler(gesture)) handler();
    }
}

}  // namespace pond
