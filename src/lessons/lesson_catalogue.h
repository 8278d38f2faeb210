// The table of contents: every scene of the app, and the behaviour that goes with it.
#pragma once

#include <map>
#include <string>

#include "frame/behaviour.h"

namespace pond {

class LessonCatalogue {
public:
    static constexpr int lessonCount = 28;

    LessonCatalogue();

    /// Settings go by lesson number; files and picker buttons go by folder number.
    static int folderOf(int lesson);
    /// The paths of all scenes: the shell, the feedback animations, then folder by folder.
    static std::vector<std::string> scenePaths();

    /// Nothing for a scene that is not in the catalogue.
    std::unique_ptr<Behaviour> behaviourFor(Scene& scene) const;

private:
    void add(const std::string& path, MakeBehaviour make);

    std::map<std::string, MakeBehaviour> behaviours_;
};

}  // namespace pond
