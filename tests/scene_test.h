// The fixture of tests that play scenes: the real ones, or small ones written in the test.
#pragma once

#include <gmock/gmock.h>

#include "scenetool/checker.h"
#include "scenetool/plays.h"

namespace pond {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Settings go by lesson number, so tests name scenes by it too.
    static std::string pathOf(LessonNumber lesson, std::string_view scene);

    /// Replaces a file of the application folder, for this test only.
    void writeFile(const std::string& file, std::string_view text) const;
    /// Replaces a scene by one that holds `elements` between a backdrop and all the controls and narrations.
    void writeBoard(LessonNumber lesson, std::string_view scene, std::string_view elements) const;

    void open(LessonNumber lesson, std::string_view scene);
    void openBoard(LessonNumber lesson, std::string_view scene, std::string_view elements) {
        writeBoard(lesson, scene, elements);
        open(lesson, scene);
    }
    /// Takes steps in the notation of the play-throughs.
    Outcome play(std::string_view steps) { return perform(player, steps); }
    Element& element(std::string_view name) const { return player.element(name); }
    int frameOf(std::string_view name) const { return element(name).timeline.currentFrame(); }
    Scene& top() const { return *player.app().scenes().back(); }

    /// The names of the sounds that start during the steps.
    std::vector<std::string> heard(std::string_view steps) { return noticed(Notice::Kind::Sound, steps); }
    /// The lines that are written to the trace during the steps.
    std::vector<std::string> traced(std::string_view steps) { return noticed(Notice::Kind::Trace, steps); }
    /// The names of the sounds that can be heard now, in all scenes.
    std::vector<std::string> sounding() const;
    /// What `scenetool check` says of a scene, as "line: fault".
    std::vector<std::string> faultsOf(const std::string& path) const;

    std::filesystem::path folder;
    Player player{folder};

private:
    std::vector<std::string> noticed(Notice::Kind kind, std::string_view steps);
};

}  // namespace pond
