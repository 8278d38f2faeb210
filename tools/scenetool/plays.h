// Play-throughs written as data; docs/scenes.md gives the notation.
#pragma once

#include "scenetool/player.h"

namespace pond {

/// The last feedback animation that a play brought up: a success, a failure, or none at all.
enum class Outcome { Cheered, Refused, Quiet };

std::string_view wordFor(Outcome outcome);

struct Play {
    std::string path;
    Outcome outcome = Outcome::Quiet;
    std::string steps;
    int line = 0;
};

/// The file's name gives the lesson folder: "lession3.txt".
std::vector<Play> readPlays(const std::filesystem::path& file);

/// Takes the steps in the scene that is open. The step "shot" calls `shot`.
Outcome perform(
    Player& player, std::string_view steps, const std::function<void()>& shot = [] {});

}  // namespace pond
