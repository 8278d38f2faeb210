#include "scenetool/route.h"

#include "shell/shell.h"

namespace pond {

std::optional<Way> wayInto(const std::string& path) {
    if (path == "menu2") return Way{"main", "a2"};
    const int folder = folderOfPath(path);
    if (path == lessonPath(folder, "caidan")) {
        return Way{folder <= LessonPicker::lessonsOnPage ? "menu1" : "menu2", "a" + std::to_string(folder)};
    }
    const auto place = placeOf(sceneName(path));
    if (folder == 0 || !place || place->slot == Slot::None) return std::nullopt;
    return Way{lessonPath(folder, place->opener), place->button};
}

std::string lessonMenuOf(const std::string& path) {
    return lessonPath(std::max(folderOfPath(path), 1), "caidan");
}

}  // namespace pond
