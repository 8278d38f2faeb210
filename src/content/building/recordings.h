// Finds the recording of a spoken line or an effect, and how long it is.
#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "stage/platform.h"

namespace pond {

class Recordings {
public:
    explicit Recordings(std::filesystem::path appFolder) : appFolder_(std::move(appFolder)) {}

    /// A sound with no recording has an empty `file`, and lasts as long as it might have.
    Sound spoken(const std::string& text);
    Sound effect(std::string_view name);

    /// The name of a line's file in voice/, without extension.
    static std::string nameOf(std::string_view text);
    /// Why the sound's recording does not hold what its timing promises, if it does not. It decodes the
    /// whole file, which the app never does before playing it; so it is for checks.
    static std::optional<std::string> faultOf(const Sound& sound);

private:
    Sound measured(const std::filesystem::path& file);

    std::filesystem::path appFolder_;
    std::map<std::filesystem::path, Sound> measured_;
};

}  // namespace pond
