// The display tree with its clock and pointer. All behaviour runs here, on one thread, one turn at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/element.h"
#include "stage/platform.h"
#include "stage/pointer.h"

namespace pond {

class Scope;

/// What sets a job going. The pointer's triggers fire anywhere on the display, after the element's handlers.
enum class Trigger { Timer, Tick, Event, Press, Move, Release };

/// Something a scope has asked to have run.
struct Job {
    const Scope* owner = nullptr;
    Trigger trigger = Trigger::Timer;
    std::string event;
    Time due{};
    std::function<void()> run;
    std::function<void()> onCancel;
    bool pending = true;

    void cancel();
};

class Stage {
public:
    explicit Stage(Platform platform) : platform_(std::move(platform)) {}

    const Platform& platform() const { return platform_; }
    Element& root() { return root_; }
    const Element& root() const { return root_; }
    Pointer& pointer() { return pointer_; }
    Time now() const { return now_; }

    /// Runs, in order, every timer, sound end and tick up to `time`.
    void runUntil(Time time);
    /// When the stage next has something to do; never, while all is still.
    std::optional<Time> nextDue() const;

    /// There is one pointer: a press while it is down, or a release while it is up, is ignored.
    void press(Point at);
    void move(Point to);
    void release(Point at);

    /// Tells every listener for `event`, before returning.
    void raise(const std::string& event) { fire(Trigger::Event, event); }

    /// Takes `element` off the display now, and frees it when the turn is over.
    void discard(Element& element);
    /// Keeps `thing` alive to the end of the turn, for a handler that may still be running inside it.
    void freeAfterTurn(std::shared_ptr<void> thing) { leftovers_.push_back(std::move(thing)); }

    /// How many timers, sounds, tick handlers and listeners are waiting, in all scopes.
    size_t pendingJobs() const;

private:
    friend class Scope;

    Time nextTick() const;
    std::shared_ptr<Job> nextTimer() const;
    bool needsTicks() const;
    void tick();
    void fire(Trigger trigger, const std::string& event = {});
    void endTurn();

    Platform platform_;
    Element root_;
    Pointer pointer_{root_};
    Time now_{};
    std::vector<std::shared_ptr<Job>> jobs_;
    std::vector<std::shared_ptr<void>> leftovers_;
};

}  // namespace pond
