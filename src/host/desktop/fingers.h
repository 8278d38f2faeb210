// Makes the stage's one pointer out of a mouse and any number of fingers.
#pragma once

#include <cstdint>
#include <optional>

#include "stage/stage.h"

namespace pond {

/// A finger on a touch screen, or the mouse.
struct Contact {
    std::int64_t device = 0;
    std::int64_t finger = 0;

    friend bool operator==(Contact, Contact) = default;
};

constexpr Contact mouse{-1, -1};

/// The first contact to come down is the pointer until it lifts. The others are ignored, even after that.
class Fingers {
public:
    explicit Fingers(Stage& stage) : stage_(stage) {}

    void down(Contact contact, Point at);
    /// The mouse also moves the pointer while nothing is down.
    void move(Contact contact, Point to);
    void up(Contact contact, Point at);
    /// Releases the pointer where it is, for when its real release may never be reported.
    void letGo();

private:
    Stage& stage_;
    std::optional<Contact> pointer_;
};

}  // namespace pond
