// `scenetool check`: holds scene files against what their behaviour binds to, and against the house rules.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/fault.h"

namespace pond {

std::vector<Fault> checkScene(const std::filesystem::path& appFolder, const std::string& path);

/// Holds the catalogue against the scene files: every row has its file, every file its row, and every
/// scene a route of taps from the lesson pickers, unless the chain says that no scene opens it.
std::vector<Fault> checkCatalogue(const std::filesystem::path& appFolder);

}  // namespace pond
