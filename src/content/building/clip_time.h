// Reads times within a clip: "12" (a frame), "1.5s", "#3" (the voice's third sentence), "#end", and their
// sums.
#pragma once

#include <string_view>

#include "stage/motion.h"
#include "stage/platform.h"

namespace pond {

class ClipTime {
public:
    /// Makes "#" times follow `voice`, which starts at frame `start`.
    void follow(const Sound& voice, int start);

    int frameOf(std::string_view time);
    int framesIn(std::string_view duration) const;
    /// "2", "2..", "..#3" or "1s..2s", parted by spaces. Both ends count.
    std::vector<FrameRange> rangesOf(std::string_view ranges);

    /// Notes that the clip is at least this long, and returns `frame`.
    int reach(int frame);
    /// The latest frame that anything has named.
    int lastFrame() const { return lastFrame_; }

private:
    double termOf(std::string_view term) const;

    const Sound* voice_ = nullptr;
    int voiceStart_ = 1;
    int lastFrame_ = 1;
};

}  // namespace pond
