// A rough account of the work that a scene will take to paint, so that an absurd one is turned away.
#pragma once

#include "stage/element.h"

namespace pond {

/// Each of these throws `Malformed` once the scene has asked for too much.
class Effort {
public:
    void addDrawing(const Element& element);
    void addRoad(const Path& road);
    /// A mask is worked out anew for every drawing under it.
    void addMask(const Path& mask, int drawingsUnder);

    int drawings() const { return drawings_; }

private:
    void spend(double microseconds);

    double spent_ = 0;
    int drawings_ = 0;
};

}  // namespace pond
