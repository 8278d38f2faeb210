/*
 * Maps the path of each scene to a factory for its behaviour. The constructor enters the shell and
 * feedback scenes, then a menu for each lesson, then the rows of the engines' tables, and refuses
 * a path that comes twice. Afterwards the map is only read: `behaviourFor` looks up a scene's path
 * and runs the factory found there. `scenePaths` lists the same scenes in a fixed order.
 */
#include "lessons/lesson_catalogue.h"

#include "boards/drag/drag_boards.h"
#include "boards/free/free_boards.h"
#include "boards/line/line_boards.h"
#include "boards/pen/pen_boards.h"
#include "boards/rules/rule_boards.h"
#include "content/scene_content.h"
#include "frame/feedback_player.h"
#include "lessons/simple_scenes.h"
#include "scenes/tap/tap_scenes.h"
#include "shell/shell.h"

namespace pond {
namespace {

constexpr LessonNumber lessonWithSilentBack{9};

// The names appear in error messages, and the order here is the order of `rows()`.
constexpr LessonCatalogue::Table engineTables[] = {{"simpleScenes", simpleScenes}, {"dragBoards", dragBoards},
                                                   {"lineBoards", lineBoards},     {"ruleBoards", ruleBoards},
                                                   {"tapScenes", tapScenes},       {"freeBoards", freeBoards},
                                                   {"penBoards", penBoards}};

// Makes a factory that builds a new `Engine` at each call. The settings are copied into it, so
// they may be temporaries.
template <typename Engine, typename... Settings>
MakeBehaviour engine(Settings... settings) {
    return [=](Scene& scene) { return std::make_unique<Engine>(scene, settings...); };
}

}  // namespace

std::string LessonCatalogue::Row::name() const {
    return std::string{table} + " row " + std::to_string(number) + " (" + to_string(lesson) + ")";
}

LessonCatalogue::LessonCatalogue() : LessonCatalogue(engineTables) {}

LessonCatalogue::LessonCatalogue(std::span<const Table> tables) {
    // The fixed scenes go in before the tables, so a table row that claims one of their paths is
    // the one refused.
    add("qidong", engine<Launcher>());
    add("main", engine<Home>());
    add("menu1", engine<LessonPicker>(1));
    add("menu2", engine<LessonPicker>(2));
    for (const char* path : FeedbackPlayer::dui) add(path, engine<FeedbackScene>());
    for (const char* path : FeedbackPlayer::cuo) add(path, engine<FeedbackScene>());
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        const auto back = LessonNumber{lesson} == lessonWithSilentBack ? LessonMenu::Back::Silent
                                                                       : LessonMenu::Back::Clicks;
        add(lessonPath(folderOf(LessonNumber{lesson}), "caidan"), engine<LessonMenu>(back));
    }
    for (const auto& [name, table] : tables) {
        int number = 0;
        for (LessonScene& row : table()) {
            // The row is recorded before `add` runs, so that a message about a clash can name this
            // row beside the earlier one. Numbers restart at 1 for each table.
            rows_.push_back({lessonPath(folderOf(row.lesson), row.scene), name, ++number, row.lesson});
            add(rows_.back().path, std::move(row.make));
        }
    }
}

std::vector<std::string> LessonCatalogue::scenePaths() {
    std::vector<std::string> paths{"qidong", "main", "menu1", "menu2"};
    paths.insert(paths.end(), FeedbackPlayer::dui.begin(), FeedbackPlayer::dui.end());
    paths.insert(paths.end(), FeedbackPlayer::cuo.begin(), FeedbackPlayer::cuo.end());
    std::vector<std::pair<std::pair<FolderNumber, int>, std::string>> lessonScenes;
    // The rank -1 puts a folder's menu ahead of every scene whose chain rank is zero or more.
    for (int folder = 1; folder <= lessonCount; ++folder)
        lessonScenes.push_back({{FolderNumber{folder}, -1}, lessonPath(FolderNumber{folder}, "caidan")});
    // The rows come from a catalogue built for this call, so a scene named twice makes this
    // function throw too.
    const LessonCatalogue catalogue;
    for (const Row& row : catalogue.rows()) {
        lessonScenes.push_back({{folderOf(row.lesson), chainRank(sceneName(row.path))}, row.path});
    }
    // Pairs compare from the left: by folder, then by chain rank, then by path where ranks are
    // equal. Folder and lesson numbers can differ, as in folder 22 for lesson 3, so table order
    // would not do.
    std::ranges::sort(lessonScenes);
    for (auto& [rank, path] : lessonScenes) paths.push_back(std::move(path));
    return paths;
}

bool LessonCatalogue::has(const std::string& path) const {
    return behaviours_.contains(path);
}

std::unique_ptr<Behaviour> LessonCatalogue::behaviourFor(Scene& scene) const {
    const auto found = behaviours_.find(scene.path());
    return found == behaviours_.end() ? nullptr : found->second(scene);
}

void LessonCatalogue::add(const std::string& path, MakeBehaviour make) {
    // On a duplicate, `emplace` keeps the earlier factory and reports false, which leads to the
    // error below.
    if (behaviours_.emplace(path, std::move(make)).second) return;
    std::string namers;
    // Shell, feedback and menu scenes have no row, so a clash with one of them names just the
    // table's row.
    for (const Row& row : rows_) {
        if (row.path == path) namers += (namers.empty() ? "" : ", ") + row.name();
    }
    throw Unloadable{{sceneFile(path), 0, "this scene is named more than once, by " + namers}};
}

}  // namespace pond
