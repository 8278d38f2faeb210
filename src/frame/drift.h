// Four clips, `c1` to `c4`, that cross the scene from left to right for as long as it is loaded.
#pragma once

#include "frame/scene.h"

namespace pond {

class Drift {
public:
    explicit Drift(Scene& scene);
    Drift(const Drift&) = delete;
    Drift& operator=(const Drift&) = delete;

    /// Each clip must be out of sight on both sides of its jump back.
    void audit() const;

private:
    void yidong() const;

    Scene& scene_;
    Group clips_;
};

}  // namespace pond
