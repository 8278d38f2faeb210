// All that the app needs of the world outside, apart from a display and a pointer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/clock.h"

namespace pond {

/// A sound of a scene's library: a spoken line or an effect.
struct Sound {
    std::string name;
    std::string file;
    std::string text;  ///< What is said; empty for an effect.
    Milliseconds length{};
    std::vector<Milliseconds> sentenceStarts;
};

class Speaker {
public:
    virtual ~Speaker() = default;
    /// Starts `sound` beside whatever else is playing, and returns a number for this playing.
    virtual int play(const Sound& sound) = 0;
    virtual void stop(int playing) = 0;
};

/// Something that happened, told to whoever runs the app.
struct Notice {
    /// A scene that is turned away brings a `Fault` for each thing that is wrong with it.
    enum class Kind { Sound, Loaded, Unloaded, Trace, Fault, Exit };

    Kind kind = Kind::Trace;
    std::string scene;
    std::string text;  ///< The sound's library name, the trace line, or "file:line: what is wrong".
};

struct Platform {
    Speaker& speaker;
    std::function<double()> random;  ///< Uniform on [0, 1).
    std::function<void(const Notice&)> notify;
};

}  // namespace pond
