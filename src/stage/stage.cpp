/*
 * Moves the clock from one due timer or tick to the next, and passes gestures to the pointer first
 * and then to the listeners. Each timer, tick or accepted gesture is one turn, closed by
 * endTurn(). Within a turn a cancelled job stays in the list, marked as no longer pending.
 */
#include "stage/stage.h"

#include <algorithm>
#include <utility>

namespace pond {
namespace {

void collectPlaying(const Element& parent, std::vector<Element*>& clips) {
    for (const auto& child : parent.children()) {
        if (!child->exists()) continue;
        if (child->timeline.playing()) clips.push_back(child.get());
        collectPlaying(*child, clips);
    }
}

std::vector<Element*> playingClips(const Element& root) {
    std::vector<Element*> clips;
    collectPlaying(root, clips);
    return clips;
}

}  // namespace

void Job::cancel() {
    if (std::exchange(pending, false) && onCancel) onCancel();
}

void Stage::runUntil(Time time) {
    for (auto due = nextDue(); due && *due <= time; due = nextDue()) {
        // A tick and a timer that fall due together: the tick goes first, for the clock moves past it.
        const bool isTick = *due == nextTick();
        now_ = *due;
        if (isTick) {
            tick();
        } else {
            const auto timer = nextTimer();
            // Cleared before the action runs, so that an action which stops its own handle does
            // not set off onCancel.
            timer->pending = false;
            if (timer->run) timer->run();
        }
        endTurn();
    }
    now_ = std::max(now_, time);
}

std::optional<Time> Stage::nextDue() const {
    const auto timer = nextTimer();
    if (timer && timer->due < nextTick()) return timer->due;
    if (needsTicks()) return nextTick();
    return timer ? std::optional{timer->due} : std::nullopt;
}

void Stage::press(Point at) {
    if (pointer_.isDown()) return;
    pointer_.move(at);
    pointer_.press();
    fire(Trigger::Press);
    endTurn();
}

void Stage::move(Point to) {
    pointer_.move(to);
    fire(Trigger::Move);
    endTurn();
}

void Stage::release(Point at) {
    const auto pressedAt = pointer_.pressedAt_;
    if (!pressedAt) return;
    pointer_.move(at);
    Element* tapped = pointer_.release();
    fire(Trigger::Release);
    // A Release listener may have discarded the element. It is then kept until endTurn(), so it
    // can still be asked whether it is on the display.
    if (tapped && tapped->isWithin(root_)) pointer_.tap(*tapped, *pressedAt, now_);
    endTurn();
}

void Stage::discard(Element& element) {
    pointer_.forget(element);
    freeAfterTurn(element.detach());
}

size_t Stage::pendingJobs() const {
    return std::ranges::count_if(jobs_, &Job::pending);
}

Time Stage::nextTick() const {
    constexpr auto second = Time{1s}.count();
    // Tick k falls at k * second / framesPerSecond, rounded down. With 1000 units to the second
    // and 30 frames, ticks fall at 33, 66 and 100: at 32 this gives 989 / 1000 = 0 passed, at 33
    // it gives 1019 / 1000 = 1, so the next is 66.
    const auto ticksPassed = ((now_.count() + 1) * framesPerSecond - 1) / second;
    return Time{(ticksPassed + 1) * second / framesPerSecond};
}

std::shared_ptr<Job> Stage::nextTimer() const {
    std::shared_ptr<Job> first;
    for (const auto& job : jobs_) {
        if (job->pending && job->trigger == Trigger::Timer && (!first || job->due < first->due)) first = job;
    }
    return first;
}

bool Stage::needsTicks() const {
    const auto ticks = [](const auto& job) { return job->pending && job->trigger == Trigger::Tick; };
    return std::ranges::any_of(jobs_, ticks) || !playingClips(root_).empty();
}

void Stage::tick() {
    for (Element* clip : playingClips(root_)) {
        if (clip->timeline.playing() && clip->exists() && clip->isWithin(root_)) clip->timeline.advance();
    }
    fire(Trigger::Tick);
}

void Stage::fire(Trigger trigger, const std::string& event) {
    // Jobs are only removed between turns, and those added meanwhile wait for the next time.
    for (size_t i = 0, count = jobs_.size(); i < count; ++i) {
        // Refers to the Job itself, not to its slot, so it survives a reallocation when the action
        // starts another job.
        const Job& job = *jobs_[i];
        if (job.pending && job.trigger == trigger && job.event == event) job.run();
    }
}

void Stage::endTurn() {
    leftovers_.clear();
    std::erase_if(jobs_, [](const auto& job) { return !job->pending; });
}

}  // namespace pond
