// A node of the display tree: a drawing, a group of elements, or a clip (a group with frames of its own).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/drawing.h"
#include "stage/motion.h"
#include "stage/timeline.h"

namespace pond {

enum class Gesture { Press, Release, Tap, DoubleTap };

class Element {
public:
    using Handler = std::function<void()>;

    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    std::string name;
    std::string symbol;  ///< The library symbol it is an instance of, such as "mc3".
    std::string biaoji;  ///< The tag that sorting boards read.
    int line = 0;        ///< Where the scene file places it.

    Pose pose;
    /// A hidden element shows nothing and takes no presses; a transparent one still takes them.
    bool visible = true;
    /// When off, presses pass through the element and all it holds.
    bool pointerEnabled = true;
    bool glow = false;
    std::shared_ptr<const Drawing> drawing;
    /// Only what lies inside this outline shows and takes presses. In the element's own coordinates.
    std::shared_ptr<const Path> mask;
    Motion motion;

    /// What a clip holds follows the clip's frames; what a mere group holds follows the clip round it.
    bool isClip = false;
    Timeline timeline{*this};
    /// A slot holds another scene, whose names are that scene's own.
    bool isSlot = false;

    Element* parent() const { return parent_; }
    /// In stacking order, bottom first.
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
    /// Puts `child` on top of the others.
    Element& add(std::unique_ptr<Element> child);
    std::unique_ptr<Element> detach();
    int index() const;
    /// Moves the element in its parent's stacking order; those in between shift by one.
    void setIndex(int index);
    void raise() { setIndex(std::numeric_limits<int>::max()); }
    /// Moves the element to lie directly below another of its parent's.
    void putBelow(const Element& sibling) { setIndex(sibling.index() - (index() < sibling.index() ? 1 : 0)); }
    bool isWithin(const Element& ancestor) const;
    /// The named elements directly inside this one, looking through unnamed groups, bottom first.
    std::vector<Element*> namedChildren() const;
    /// Finds "a3", or "a3.mc": the `mc` inside `a3`. Of namesakes, one that exists on this frame comes first.
    Element* find(std::string_view path) const;

    /// False on the frames of the enclosing clip that do not hold the element.
    bool exists() const { return exists_; }
    /// True when neither it nor any group round it is hidden or absent from the frame.
    bool showing() const;
    /// The placed pose together with what the tweens add on this frame.
    Pose shownPose() const;
    /// From the element's own coordinates to the display's.
    Matrix toDisplay() const;
    /// The upright box round all it draws on this frame, on the display, whether it is visible or not.
    Box bounds() const;
    /// The outlines of its shapes and the boxes of its pictures as one path on the display.
    Path outline() const;
    /// The topmost drawing in it that takes a press at `point`, which is in its parent's coordinates.
    Element* elementAt(Point point);

    /// An element has one handler for each gesture; it also hears the gestures on what it holds.
    void on(Gesture gesture, Handler handler) {
        handlers_[static_cast<size_t>(gesture)] = std::move(handler);
    }
    void off(Gesture gesture) { on(gesture, nullptr); }
    const Handler& handler(Gesture gesture) const { return handlers_[static_cast<size_t>(gesture)]; }

    /// Shows or hides it, and so starts or rewinds the clips in it that play when shown.
    void setVisible(bool shown);
    /// Starts this clip and every clip in it from frame 1, as when they first come to exist.
    void restart();

private:
    friend class Timeline;

    void showFrameInside(int frame);
    void showFrame(int frame);
    void interruptClips();
    void cueClips(bool shown);
    Box boundsUnder(const Matrix& transform) const;

    Element* parent_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
    std::array<Handler, 4> handlers_;
    Pose change_ = noChange;
    bool exists_ = true;
};

}  // namespace pond
