// Which button leads to which scene.
#pragma once

#include <optional>
#include <string>

namespace pond {

struct Way {
    std::string opener;
    std::string button;  ///< Empty when the opener opens the scene by itself.
};

/// Nothing for the scenes that the app starts with, and for those that no scene opens.
std::optional<Way> wayInto(const std::string& path);

/// The menu of the lesson that the scene belongs to; the first lesson's for a scene that belongs to none.
std::string lessonMenuOf(const std::string& path);

}  // namespace pond
