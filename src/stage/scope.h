// Owns timers, listeners and sounds on the stage, so that they all end together.
#pragma once

#include "stage/stage.h"

namespace pond {

/// A hold on something a scope started. Dropping it changes nothing; an empty one does nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Job>& job) : job_(job) {}

    bool running() const;
    void stop() const;

private:
    std::weak_ptr<Job> job_;
};

/// One playing of a sound.
using Channel = Handle;

class Scope {
public:
    using Action = std::function<void()>;

    explicit Scope(Stage& stage) : stage_(stage) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { end(); }

    /// Runs `action` once, in a turn of its own, even after no delay.
    Handle after(Time delay, Action action);
    /// Runs `action` on every tick, or on every press, move or release anywhere on the display.
    Handle on(Trigger trigger, Action action);
    Handle on(std::string event, Action action);
    /// `onComplete` runs when the sound ends by itself, never when it is stopped.
    Channel play(const Sound& sound, Action onComplete = nullptr);

    /// Stops all that was started. Whatever is started afterwards is stopped at once.
    void end();
    bool ended() const { return ended_; }

private:
    Handle start(Job job);

    Stage& stage_;
    bool ended_ = false;
};

}  // namespace pond
