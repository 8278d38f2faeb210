// The table of contents: every scene of the app, and the behaviour that goes with it.
#pragma once

#include <map>
#include <span>
#include <string>

#include "frame/behaviour.h"

namespace pond {

class LessonCatalogue {
public:
    /// An engine's table of lesson scenes, under the name that the code gives it.
    struct Table {
        std::string_view name;
        std::vector<LessonScene> (*rows)();
    };

    /// Which row of which engine's table a scene comes from; rows count from 1.
    struct Row {
        std::string path;
        std::string_view table;
        int number = 0;
        LessonNumber lesson;

        /// As in "dragBoards row 4 (folder 22, lesson 3)".
        std::string name() const;
    };

    LessonCatalogue();
    /// Throws `Unloadable`, naming every row, when a scene is named more than once.
    explicit LessonCatalogue(std::span<const Table> tables);

    /// The paths of all scenes: the shell, the feedback animations, then folder by folder in chain order.
    static std::vector<std::string> scenePaths();
    /// The rows of the engines' tables, each a lesson's scene.
    const std::vector<Row>& rows() const { return rows_; }
    bool has(const std::string& path) const;

    /// Nothing for a scene that is not in the catalogue.
    std::unique_ptr<Behaviour> behaviourFor(Scene& scene) const;

private:
    void add(const std::string& path, MakeBehaviour make);

    std::map<std::string, MakeBehaviour> behaviours_;
    std::vector<Row> rows_;
};

}  // namespace pond
