/*
 * Passes on the presses of one contact at a time, kept in `pointer_`.
 */
#include "host/desktop/fingers.h"

namespace pond {

void Fingers::down(Contact contact, Point at) {
    // On a second down without an up, the old press is released before the new one starts.
    if (pointer_ == contact) letGo();
    if (pointer_) return;
    pointer_ = contact;
    stage_.press(at);
}

void Fingers::move(Contact contact, Point to) {
    if (contact == pointer_.value_or(mouse)) stage_.move(to);
}

void Fingers::up(Contact contact, Point at) {
    if (pointer_ != contact) return;
    pointer_.reset();
    stage_.release(at);
}

void Fingers::letGo() {
    if (pointer_) up(*pointer_, stage_.pointer().position());
}

}  // namespace pond
