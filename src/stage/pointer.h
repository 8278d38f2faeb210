// Turns presses, movements and releases into gestures on elements, and carries the dragged one.
#pragma once

#include <optional>

#include "stage/clock.h"
#include "stage/element.h"

namespace pond {

class Pointer {
public:
    explicit Pointer(Element& root) : root_(root) {}

    Point position() const { return position_; }
    bool isDown() const { return pressedAt_.has_value(); }
    const Element* dragged() const { return dragged_; }

    /// Makes `element` follow the pointer, held where it was pressed, until the release.
    /// That release goes to `element`, whatever lies above it by then.
    void startDrag(Element& element);

private:
    friend class Stage;

    struct Tap {
        Element* element = nullptr;
        Point position;
        Time time{};
    };

    void move(Point to);
    void press();
    /// Returns the element that was tapped, if the press and the release had one in common.
    Element* release();
    void tap(Element& element, Point pressedAt, Time now);
    /// Lets go of everything inside `closed`, which is leaving the stage.
    void forget(const Element& closed);
    void send(Gesture gesture, Element* innermost) const;

    Element& root_;
    Point position_;
    std::optional<Point> pressedAt_;
    Element* pressed_ = nullptr;
    Element* dragged_ = nullptr;
    Point grip_;
    Tap lastTap_;
};

}  // namespace pond
