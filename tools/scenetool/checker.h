// `scenetool check`: holds scene files against what their behaviour binds to, and against the house rules.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/fault.h"

namespace pond {

std::vector<Fault> checkScene(const std::filesystem::path& appFolder, const std::string& path);

}  // namespace pond
