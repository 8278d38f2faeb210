// The pen of a board, or its two pens: picked up with a tap, following the pointer, put down on a tray.
#pragma once

#include "frame/scene.h"

namespace pond {

/// Where the pens go when one of them is picked up, or when a tray is tapped.
enum class PenRest { AtStart, InPlace };

struct PenSetup {
    std::vector<std::string_view> pens{"pen"};
    std::vector<std::string_view> trays{"kuang"};
    PenRest onPickUp = PenRest::InPlace;  ///< The pen in hand follows from the next tick.
    PenRest onPutDown = PenRest::AtStart;
};

class PenTool {
public:
    using Step = std::function<void()>;

    explicit PenTool(Scene& scene, const PenSetup& setup = {});
    PenTool(const PenTool&) = delete;
    PenTool& operator=(const PenTool&) = delete;

    void afterPickUp(Step step) { afterPickUp_ = std::move(step); }
    void afterTrayTap(Step step) { afterTrayTap_ = std::move(step); }

    /// The number of the pen in hand, from 1; 0 while all rest.
    int inHand() const { return penNum_; }
    bool isPen(int number = 1) const { return penNum_ == number; }
    Element& pen(int number = 1) const { return pens_[number]; }

    /// Puts the pen down.
    void fangxia();

    /// Pens and trays can all be tapped, and nothing in the play area would hide a pen.
    void audit() const;

private:
    void penchange(int number);
    void gensui() const;
    void rest(PenRest where) const;
    void auditStacking(const Element& pen) const;

    Scene& scene_;
    PenSetup setup_;
    Group pens_;
    Group trays_;
    std::vector<Point> p_;  ///< Where each pen starts.
    int penNum_ = 0;
    Handle follow_;
    Step afterPickUp_;
    Step afterTrayTap_;
};

}  // namespace pond
