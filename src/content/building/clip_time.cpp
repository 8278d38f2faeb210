/*
 * Turns written times into frame numbers and keeps track of the latest frame named. `framesIn`
 * adds up the terms as a plain number of frames, and `frameOf` makes a position on the timeline of
 * it and notes it through `reach`. Terms with "#" need `follow` to have been called.
 */
#include "content/building/clip_time.h"

#include "content/fault.h"
#include "content/markup/values.h"

namespace pond {
namespace {

constexpr int longestClip = 10 * 60 * framesPerSecond;

double framesOf(Milliseconds time) {
    return std::chrono::duration<double>{time}.count() * framesPerSecond;
}

}  // namespace

void ClipTime::follow(const Sound& voice, int start) {
    voice_ = &voice;
    voiceStart_ = start;
}

int ClipTime::frameOf(std::string_view time) {
    // Frames count from 1, seconds from 0.
    const bool isFrameNumber = asNumber(trimmed(time.substr(0, time.find_first_of("+-")))).has_value();
    // "12" is frame 12, but "0s" is frame 1, so times that do not begin with a plain number move
    // up by one. Results below 1 become 1.
    return reach(std::max(1, framesIn(time) + (isFrameNumber ? 0 : 1)));
}

// Adds the terms from left to right: "12-3" gives 12, then -3, so 9. An empty text gives 0. Signs
// in a row multiply, so "--3" is 3.
int ClipTime::framesIn(std::string_view duration) const {
    double frames = 0;
    for (double sign = 1; !duration.empty();) {
        const size_t end = std::min(duration.find_first_of("+-"), duration.size());
        if (end > 0) frames += sign * termOf(trimmed(duration.substr(0, end)));
        if (end == duration.size()) break;
        sign = (end == 0 ? sign : 1) * (duration[end] == '-' ? -1 : 1);
        duration.remove_prefix(end + 1);
    }
    // Checked before the conversion, so that the sum fits an int. Rounding once at the end keeps
    // fractions: 1.4+1.4 gives 3, not 2.
    if (std::abs(frames) > longestClip) throw Malformed{"the time is out of all range"};
    return static_cast<int>(std::lround(frames));
}

std::vector<FrameRange> ClipTime::rangesOf(std::string_view ranges) {
    std::vector<FrameRange> result;
    for (const std::string_view range : wordsOf(ranges)) {
        const size_t dots = range.find("..");
        const std::string_view first = range.substr(0, dots);
        const std::string_view last = dots == std::string_view::npos ? first : range.substr(dots + 2);
        // The open end in "2.." does not go through `reach`, or it would stretch the clip to the
        // longest length allowed.
        result.push_back({first.empty() ? 1 : frameOf(first), last.empty() ? longestClip : frameOf(last)});
    }
    return result;
}

int ClipTime::reach(int frame) {
    if (frame > longestClip) throw Malformed{"the clip is too long"};
    lastFrame_ = std::max(lastFrame_, frame);
    // Returns the frame that was asked for, not the latest one.
    return frame;
}

double ClipTime::termOf(std::string_view term) const {
    if (term.ends_with('s')) return numberOf(term.substr(0, term.size() - 1)) * framesPerSecond;
    if (!term.starts_with('#')) return numberOf(term);
    if (!voice_) throw Malformed{inQuotes(term) + " needs a clip with a voice"};
    // Counted from 0 like seconds: for a voice that starts at frame 13, a sentence at its very
    // beginning gives 12, and `frameOf` adds the 1 back.
    if (term == "#end") return voiceStart_ - 1 + framesOf(voice_->length);
    const double sentence = numberOf(term.substr(1));
    if (sentence < 1 || sentence > static_cast<double>(voice_->sentenceStarts.size())) {
        throw Malformed{"the voice has no sentence " + std::string{term}};
    }
    return voiceStart_ - 1 + framesOf(voice_->sentenceStarts[static_cast<size_t>(sentence) - 1]);
}

}  // namespace pond
