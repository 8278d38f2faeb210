/*
 * Finds the one scene and button that come right before a path; a longer way is made by asking
 * again about the opener.
 */
#include "scenetool/route.h"

#include "shell/shell.h"

namespace pond {

std::optional<Way> wayInto(const std::string& path) {
    if (path == "menu2") return Way{"main", "a2"};
    const std::optional<FolderNumber> folder = folderOfPath(path);
    if (!folder) return std::nullopt;
    if (path == lessonPath(*folder, "caidan")) {
        const int button = folder->value;
        // The button keeps the folder's number on both pages, so the numbers on menu2 do not start
        // again at 1.
        return Way{button <= LessonPicker::lessonsOnPage ? "menu1" : "menu2", "a" + std::to_string(button)};
    }
    const auto place = placeOf(sceneName(path));
    if (!place || place->slot == Slot::None) return std::nullopt;
    return Way{lessonPath(*folder, place->opener), place->button};
}

std::string lessonMenuOf(const std::string& path) {
    return lessonPath(folderOfPath(path).value_or(FolderNumber{1}), "caidan");
}

}  // namespace pond
