/*
 * Finds the recording for a line or an effect and gives its length and the starts of its
 * sentences. A line's file is named by a hash of its text. Each file is measured once and the
 * result kept; where no usable recording is found, a guessed length takes its place and the file
 * is left empty, which is how callers tell the two apart. The thorough check decodes a whole
 * recording and compares it with the timing that was measured.
 */
#include "content/building/recordings.h"

#include <opusfile.h>

#include <array>
#include <fstream>
#include <memory>

#include "content/markup/node.h"
#include "content/markup/values.h"

namespace pond {
namespace {

// Opus files are decoded at 48 kHz whatever rate they were recorded at.
constexpr int samplesPerMillisecond = 48;
constexpr Milliseconds guessedEffect = 500ms;
constexpr Milliseconds guessedWord = 450ms;
constexpr Milliseconds longestSound = 10min;

Sound measure(const std::filesystem::path& file) {
    const std::unique_ptr<OggOpusFile, decltype(&op_free)> opus{op_open_file(file.c_str(), nullptr), op_free};
    const Milliseconds length{opus ? op_pcm_total(opus.get(), -1) / samplesPerMillisecond : 0};
    // A file that would not open counts as 0, and op_pcm_total is negative when it fails, so both
    // end up here along with sounds that are too long.
    if (length <= 0ms || length > longestSound) return {.length = guessedEffect};
    Sound sound{.file = file, .length = length};
    const char* comment = opus_tags_query(op_tags(opus.get(), -1), "SENTENCES", 0);
    for (std::string_view starts = comment ? comment : ""; !starts.empty();) {
        // Without another comma this is the last index, so the removal below empties the view and
        // ends the loop. "0,1500" gives starts at 0 and 1500 ms.
        const size_t comma = std::min(starts.find(','), starts.size() - 1);
        const auto start = asNumber(starts.substr(0, starts.find(',')));
        sound.sentenceStarts.emplace_back(std::lround(start.value_or(0)));
        starts.remove_prefix(comma + 1);
    }
    return sound;
}

void guessTiming(Sound& sound) {
    // Replaces the length guessed for an effect. "Hi there. Come in!" has four words, so it lasts
    // 1800 ms, with sentences at 0 and 900.
    sound.length = 0ms;
    bool startsSentence = true;
    for (const std::string_view word : wordsOf(sound.text)) {
        if (startsSentence) sound.sentenceStarts.push_back(sound.length);
        sound.length += guessedWord;
        startsSentence = std::string_view{".!?"}.find(word.back()) != std::string_view::npos;
    }
}

/// True when the bytes are Ogg pages to the last byte, and the last page ends the stream.
bool endsWhole(std::string_view bytes) {
    constexpr size_t header = 27;
    constexpr unsigned char endOfStream = 4;
    size_t at = 0;
    bool ended = false;
    while (at + header <= bytes.size() && bytes.substr(at, 4) == "OggS") {
        // The last byte of the header counts the segments, and a table with one size for each
        // follows it. Sizes of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
        const size_t segments = static_cast<unsigned char>(bytes[at + header - 1]);
        if (at + header + segments > bytes.size()) return false;
        size_t body = 0;
        for (const char lacing : bytes.substr(at + header, segments))
            body += static_cast<unsigned char>(lacing);
        ended = (static_cast<unsigned char>(bytes[at + 5]) & endOfStream) != 0;
        // If the last body is cut off, this goes past the end of the bytes; the loop stops, and
        // the comparison below fails.
        at += header + segments + body;
    }
    return at == bytes.size() && ended;
}

}  // namespace

Sound Recordings::spoken(const std::string& text) {
    Sound sound = measured(appFolder_ / "voice" / (nameOf(text) + ".opus"));
    // The sound is a copy, so adding the text and guessed timing leaves the stored one as it was.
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
    // Each char is taken as unsigned, so bytes above 127 hash alike on every platform. The product
    // wraps at 64 bits. The files are named by this result, so a change here would part lines from
    // their recordings.
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001B3;
    std::array<char, 17> digits{};
    std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(hash));
    return digits.data();
}

std::optional<std::string> Recordings::faultOf(const Sound& sound) {
    // Only for a sound with a file, as file_size throws when there is none. The decoder reads from
    // these bytes without copying them, so they must outlive it.
    std::string bytes(std::filesystem::file_size(sound.file), '\0');
    std::ifstream{sound.file, std::ios::binary}.read(bytes.data(), std::ssize(bytes));
    const std::unique_ptr<OggOpusFile, decltype(&op_free)> opus{
        op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr), op_free};
    if (!opus) return "it is not Opus";
    std::int64_t decoded = 0;
    std::array<float, 5760> samples{};
    // op_read_float returns the samples for each channel, 0 at the end and a negative number on an
    // error, so `decoded` measures time whether the sound is mono or stereo.
    while (const int read = op_read_float(opus.get(), samples.data(), samples.size(), nullptr)) {
        if (read < 0) return "it is damaged " + std::to_string(decoded / samplesPerMillisecond) + " ms in";
        decoded += read;
    }
    const Milliseconds length{decoded / samplesPerMillisecond};
    if (!endsWhole(bytes) || length < sound.length)
        return "it is cut short at " + std::to_string(length.count()) + " ms";
    for (size_t sentence = 0; sentence < sound.sentenceStarts.size(); ++sentence) {
        const Milliseconds start = sound.sentenceStarts[sentence];
        // Starts must rise strictly and lie before the end; two sentences at the same moment are a
        // fault.
        if (start >= length || (sentence > 0 && start <= sound.sentenceStarts[sentence - 1])) {
            return "its sentence " + std::to_string(sentence + 1) + " starts at " +
                   std::to_string(start.count()) + " ms, but it lasts " + std::to_string(length.count()) +
                   " ms";
        }
    }
    return std::nullopt;
}

Sound Recordings::measured(const std::filesystem::path& file) {
    // A guess is kept as well, so a missing file is not looked for again by this object.
    if (!measured_.contains(file)) measured_.emplace(file, measure(file));
    return measured_.at(file);
}

}  // namespace pond
