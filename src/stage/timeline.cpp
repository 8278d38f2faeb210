/*
 * Moves a clip's playhead over frames numbered from 1 to total_. A tick, through advance(), and
 * the goto calls, through send(), both end in arriveAt(), which clamps the frame, shows it and
 * runs its scripts. Of the two ways, send() alone calls the interrupt script first.
 */
#include "stage/timeline.h"

#include <algorithm>

#include "stage/element.h"

namespace pond {

std::optional<int> Timeline::frameOf(std::string_view label) const {
    for (const auto& [frame, text] : labels_) {
        if (text == label) return frame;
    }
    return std::nullopt;
}

std::string_view Timeline::labelAt(int frame) const {
    const auto after = labels_.upper_bound(frame);
    return after == labels_.begin() ? std::string_view{} : std::prev(after)->second;
}

void Timeline::gotoAndStop(int frame) {
    send(frame, false);
}

void Timeline::gotoAndStop(std::string_view label) {
    if (const auto frame = frameOf(label)) gotoAndStop(*frame);
}

void Timeline::gotoAndPlay(int frame) {
    send(frame, true);
}

void Timeline::gotoAndPlay(std::string_view label) {
    if (const auto frame = frameOf(label)) gotoAndPlay(*frame);
}

void Timeline::define(int totalFrames, Plays plays) {
    total_ = totalFrames;
    plays_ = plays;
}

void Timeline::advance() {
    const auto jump = jumps_.find(frame_);
    // Without a jump, frame 3 of 5 gives 3 % 5 + 1 = 4, and frame 5 gives 1.
    arriveAt(jump != jumps_.end() ? jump->second : frame_ % total_ + 1);
}

void Timeline::interrupt() const {
    if (interrupted_) interrupted_();
}

void Timeline::send(int frame, bool playing) {
    interrupt();
    // Set before arriving, so that a script on the frame can still call stop() and have the last
    // word.
    playing_ = playing && total_ > 1;
    arriveAt(frame);
}

void Timeline::arriveAt(int frame) {
    frame_ = std::clamp(frame, 1, total_);
    clip_.showFrameInside(frame_);
    const auto [first, last] = scripts_.equal_range(frame_);
    std::for_each(first, last, [](const auto& entry) { entry.second(); });
}

}  // namespace pond
