#include "scenetool/route.h"

#include <charconv>
#include <map>

#include "shell/shell.h"

namespace pond {
namespace {

int folderOf(std::string_view path) {
    constexpr std::string_view prefix = "Menu4/lession";
    int folder = 0;
    if (path.starts_with(prefix))
        std::from_chars(path.data() + prefix.size(), path.data() + path.size(), folder);
    return folder;
}

}  // namespace

std::optional<Way> wayInto(const std::string& path) {
    static const std::map<std::string, Way> inLesson{
        {"qingjing", {"caidan", "a1"}},  {"renzhi1", {"caidan", "a2"}},     {"game1", {"caidan", "a3"}},
        {"baobao", {"caidan", "a4"}},    {"renzhi2", {"renzhi1", "_next"}}, {"game2", {"game1", "_next"}},
        {"game3", {"game2", "_next"}},   {"game4", {"game3", "_next"}},     {"baobao1", {"baobao", ""}},
        {"baobao2", {"baobao", "_next"}}};
    if (path == "menu2") return Way{"main", "a2"};
    const int folder = folderOf(path);
    if (path == lessonPath(folder, "caidan")) {
        return Way{folder <= LessonPicker::lessonsOnPage ? "menu1" : "menu2", "a" + std::to_string(folder)};
    }
    const auto way = inLesson.find(path.substr(path.rfind('/') + 1));
    if (folder == 0 || way == inLesson.end()) return std::nullopt;
    return Way{lessonPath(folder, way->second.opener), way->second.button};
}

std::string lessonMenuOf(const std::string& path) {
    return lessonPath(std::max(folderOf(path), 1), "caidan");
}

}  // namespace pond
