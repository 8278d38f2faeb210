/*
 * Turns each request for a timer, listener or sound into a Job, which start() puts in the stage's
 * list for the stage to run. The caller's Handle holds a weak reference, so it does not keep the
 * job alive. Ending the scope cancels its jobs by owner but leaves their removal to the stage.
 */
#include "stage/scope.h"

namespace pond {

bool Handle::running() const {
    const auto job = job_.lock();
    return job && job->pending;
}

void Handle::stop() const {
    if (const auto job = job_.lock()) job->cancel();
}

Handle Scope::after(Time delay, Action action) {
    return start({.trigger = Trigger::Timer, .due = stage_.now() + delay, .run = std::move(action)});
}

Handle Scope::on(Trigger trigger, Action action) {
    return start({.trigger = trigger, .run = std::move(action)});
}

Handle Scope::on(std::string event, Action action) {
    return start({.trigger = Trigger::Event, .event = std::move(event), .run = std::move(action)});
}

Channel Scope::play(const Sound& sound, Action onComplete) {
    Speaker& speaker = stage_.platform().speaker;
    return start({.trigger = Trigger::Timer,
                  .due = stage_.now() + sound.length,
                  .run = std::move(onComplete),
                  .onCancel = [&speaker, playing = speaker.play(sound)] { speaker.stop(playing); }});
}

void Scope::end() {
    if (ended_) return;
    ended_ = true;
    for (const auto& job : stage_.jobs_) {
        if (job->owner == this) job->cancel();
    }
}

Handle Scope::start(Job job) {
    job.owner = this;
    // Cancelled before it is stored, so that a sound begun by play() on an ended scope is stopped
    // at once through onCancel.
    if (ended_) job.cancel();
    return Handle{stage_.jobs_.emplace_back(std::make_shared<Job>(std::move(job)))};
}

}  // namespace pond
