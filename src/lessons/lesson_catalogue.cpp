#include "lessons/lesson_catalogue.h"

#include <stdexcept>

#include "boards/drag/drag_boards.h"
#include "boards/free/free_boards.h"
#include "boards/line/line_boards.h"
#include "boards/pen/pen_boards.h"
#include "boards/rules/rule_boards.h"
#include "frame/feedback_player.h"
#include "lessons/simple_scenes.h"
#include "scenes/tap/tap_scenes.h"
#include "shell/shell.h"

namespace pond {
namespace {

constexpr std::array<int, LessonCatalogue::lessonCount> folders{
    1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 21, 22, 23, 24, 25, 26, 27, 28, 3, 4, 5, 6, 7, 8, 9};

constexpr int lessonWithSilentBack = 9;

std::vector<std::string_view> scenesOf(int lesson) {
    std::vector<std::string_view> scenes{"caidan", "qingjing", "renzhi1", "renzhi2", "game1",
                                         "game2",  "game3",    "game4",   "baobao"};
    if (lesson == 19) std::erase(scenes, "game4");
    if (lesson == 7 || lesson == 26) scenes.insert(scenes.end(), {"baobao1", "baobao2"});
    if (lesson == 28) scenes.emplace_back("game21");
    return scenes;
}

template <typename Engine, typename... Settings>
MakeBehaviour engine(Settings... settings) {
    return [=](Scene& scene) { return std::make_unique<Engine>(scene, settings...); };
}

}  // namespace

LessonCatalogue::LessonCatalogue() {
    add("qidong", engine<Launcher>());
    add("main", engine<Home>());
    add("menu1", engine<LessonPicker>(1));
    add("menu2", engine<LessonPicker>(2));
    for (const char* path : FeedbackPlayer::dui) add(path, engine<FeedbackScene>());
    for (const char* path : FeedbackPlayer::cuo) add(path, engine<FeedbackScene>());
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        const auto back =
            lesson == lessonWithSilentBack ? LessonMenu::Back::Silent : LessonMenu::Back::Clicks;
        add(lessonPath(folderOf(lesson), "caidan"), engine<LessonMenu>(back));
    }
    for (const auto table :
         {simpleScenes, dragBoards, lineBoards, ruleBoards, tapScenes, freeBoards, penBoards}) {
        for (LessonScene& row : table())
            add(lessonPath(folderOf(row.lesson), row.scene), std::move(row.make));
    }
}

int LessonCatalogue::folderOf(int lesson) {
    return folders.at(lesson - 1);
}

std::vector<std::string> LessonCatalogue::scenePaths() {
    std::vector<std::string> paths{"qidong", "main", "menu1", "menu2"};
    paths.insert(paths.end(), FeedbackPlayer::dui.begin(), FeedbackPlayer::dui.end());
    paths.insert(paths.end(), FeedbackPlayer::cuo.begin(), FeedbackPlayer::cuo.end());
    for (int folder = 1; folder <= lessonCount; ++folder) {
        const auto lesson = static_cast<int>(std::ranges::find(folders, folder) - folders.begin()) + 1;
        for (const std::string_view scene : scenesOf(lesson)) paths.push_back(lessonPath(folder, scene));
    }
    return paths;
}

std::unique_ptr<Behaviour> LessonCatalogue::behaviourFor(Scene& scene) const {
    const auto found = behaviours_.find(scene.path());
    return found == behaviours_.end() ? nullptr : found->second(scene);
}

void LessonCatalogue::add(const std::string& path, MakeBehaviour make) {
    if (!behaviours_.emplace(path, std::move(make)).second)
        throw std::logic_error{path + " is in two tables"};
}

}  // namespace pond
