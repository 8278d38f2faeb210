// Adds up the Opus files that are playing, decoding each as it goes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OggOpusFile;

namespace pond {

class Mixer {
public:
    static constexpr int sampleRate = 48'000;
    static constexpr int channels = 2;

    /// When lines overlap, the older ones go on softly, so that the newest can be understood.
    enum class Kind { Effect, Speech };

    /// Returns a number for this playing. A missing or broken file plays nothing.
    int play(const std::string& file, Kind kind = Kind::Effect);
    /// The sound fades out over the next `mix`, because a sudden cut would click.
    void stop(int playing);
    bool silent() const { return voices_.empty(); }

    /// Fills `samples` with what comes next, left and right in turn.
    void mix(std::span<std::int16_t> samples);

private:
    struct Voice {
        int number = 0;
        std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> stream;
        Kind kind = Kind::Effect;
        float gain = 1;
        bool ending = false;
    };

    float gainFor(const Voice& voice) const;
    void add(Voice& voice);

    std::vector<Voice> voices_;
    int lastNumber_ = 0;
    std::vector<float> decoded_;
    std::vector<float> sum_;
};

}  // namespace pond
