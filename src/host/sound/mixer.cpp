#include "host/sound/mixer.h"

#include <opusfile.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pond {
namespace {

/// Returns how many samples there were, which is fewer than asked for at the end or at a damaged place.
size_t decode(OggOpusFile* stream, std::span<float> samples) {
    size_t filled = 0;
    while (filled < samples.size()) {
        const auto rest = samples.subspan(filled);
        const int frames = op_read_float_stereo(stream, rest.data(), static_cast<int>(rest.size()));
        if (frames <= 0) break;
        filled += static_cast<size_t>(frames) * Mixer::channels;
    }
    return filled;
}

/// Leaves a single sound as it is, and bends the peaks of a pile of them so that they never reach full scale.
std::int16_t limited(float sample) {
    constexpr float knee = 0.8F;
    const float excess = std::abs(sample) - knee;
    if (excess > 0) sample = std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
    return static_cast<std::int16_t>(sample * INT16_MAX);
}

}  // namespace

int Mixer::play(const std::string& file, Kind kind) {
    Voice voice{++lastNumber_, {op_open_file(file.c_str(), nullptr), op_free}, kind};
    if (voice.stream) voices_.push_back(std::move(voice));
    return lastNumber_;
}

void Mixer::stop(int playing) {
    const auto voice = std::ranges::find(voices_, playing, &Voice::number);
    if (voice != voices_.end()) voice->ending = true;
}

void Mixer::mix(std::span<std::int16_t> samples) {
    sum_.assign(samples.size(), 0);
    decoded_.resize(samples.size());
    for (Voice& voice : voices_) add(voice);
    std::erase_if(voices_, [](const Voice& voice) { return voice.ending; });
    std::ranges::transform(sum_, samples.begin(), limited);
}

float Mixer::gainFor(const Voice& voice) const {
    constexpr float spokenOver = 0.2F;
    const auto speaksOver = [&](const Voice& other) {
        return other.kind == Kind::Speech && other.number > voice.number;
    };
    if (voice.ending) return 0;
    return voice.kind == Kind::Speech && std::ranges::any_of(voices_, speaksOver) ? spokenOver : 1;
}

void Mixer::add(Voice& voice) {
    const size_t count = decode(voice.stream.get(), decoded_);
    const float from = std::exchange(voice.gain, gainFor(voice));
    const float step = (voice.gain - from) / static_cast<float>(sum_.size());
    for (size_t i = 0; i < count; ++i) sum_[i] += decoded_[i] * (from + step * static_cast<float>(i));
    if (count < sum_.size()) voice.ending = true;
}

}  // namespace pond
