#include "content/building/recordings.h"

#include <opusfile.h>

#include <array>
#include <memory>

#include "content/markup/node.h"
#include "content/markup/values.h"

namespace pond {
namespace {

constexpr int samplesPerMillisecond = 48;
constexpr Milliseconds guessedEffect = 500ms;
constexpr Milliseconds guessedWord = 450ms;
constexpr Milliseconds longestSound = 10min;

Sound measure(const std::filesystem::path& file) {
    const std::unique_ptr<OggOpusFile, decltype(&op_free)> opus{op_open_file(file.c_str(), nullptr), op_free};
    const Milliseconds length{opus ? op_pcm_total(opus.get(), -1) / samplesPerMillisecond : 0};
    if (length <= 0ms || length > longestSound) return {.length = guessedEffect};
    Sound sound{.file = file, .length = length};
    const char* comment = opus_tags_query(op_tags(opus.get(), -1), "SENTENCES", 0);
    for (std::string_view starts = comment ? comment : ""; !starts.empty();) {
        const size_t comma = std::min(starts.find(','), starts.size() - 1);
        const auto start = asNumber(starts.substr(0, starts.find(',')));
        sound.sentenceStarts.emplace_back(std::lround(start.value_or(0)));
        starts.remove_prefix(comma + 1);
    }
    return sound;
}

void guessTiming(Sound& sound) {
    sound.length = 0ms;
    bool startsSentence = true;
    for (const std::string_view word : wordsOf(sound.text)) {
        if (startsSentence) sound.sentenceStarts.push_back(sound.length);
        sound.length += guessedWord;
        startsSentence = std::string_view{".!?"}.find(word.back()) != std::string_view::npos;
    }
}

}  // namespace

Sound Recordings::spoken(const std::string& text) {
    Sound sound = measured(appFolder_ / "voice" / (nameOf(text) + ".opus"));
    sound.text = text;
    if (sound.file.empty()) guessTiming(sound);
    return sound;
}

Sound Recordings::effect(std::string_view name) {
    if (!isPlainName(name)) throw Malformed{inQuotes(name) + " is not the name of an effect"};
    return measured(appFolder_ / "sounds" / (std::string{name} + ".opus"));
}

std::string Recordings::nameOf(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001B3;
    std::array<char, 17> digits{};
    std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(hash));
    return digits.data();
}

Sound Recordings::measured(const std::filesystem::path& file) {
    if (!measured_.contains(file)) measured_.emplace(file, measure(file));
    return measured_.at(file);
}

}  // namespace pond
