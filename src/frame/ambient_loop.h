// A background sound that starts again whenever it ends, on a channel of its own beside the narration.
#pragma once

#include "frame/scene.h"

namespace pond {

/// A behaviour that stops its loop for its successor, which starts it again on the way back.
class HasAmbience {
public:
    virtual void qingwa() = 0;

protected:
    ~HasAmbience() = default;
};

class AmbientLoop {
public:
    explicit AmbientLoop(Scene& scene) : scene_(scene), qw_(scene.sound("s_qw")) {}
    AmbientLoop(const AmbientLoop&) = delete;
    AmbientLoop& operator=(const AmbientLoop&) = delete;

    /// Starts the loop, unless it is sounding already.
    void qingwa() {
        if (!sc1_.running()) chongbo();
    }
    void stop() const { sc1_.stop(); }

private:
    void chongbo() {
        sc1_ = scene_.play(qw_, [this] { chongbo(); });
    }

    Scene& scene_;
    const Sound& qw_;
    Channel sc1_;
};

}  // namespace pond
