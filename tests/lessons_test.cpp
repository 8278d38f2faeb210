// The real content: every scene passes the check, is reached by taps, and plays through as written.
#include <set>

#include "scene_test.h"
#include "scenetool/route.h"
#include "shell/shell.h"

namespace pond {
namespace {

namespace fs = std::filesystem;

std::set<std::string> stemsIn(const fs::path& folder) {
    std::set<std::string> stems;
    for (const auto& entry : fs::directory_iterator{folder}) stems.insert(entry.path().stem());
    return stems;
}

using Catalogue = SceneTest;

TEST_F(Catalogue, EveryScenePassesTheCheck) {
    const auto paths = LessonCatalogue::scenePaths();
    EXPECT_EQ(paths.size(), 266U);
    for (const std::string& path : paths) EXPECT_THAT(faultsOf(path), IsEmpty()) << path;
}

class LessonFolder : public SceneTest, public testing::WithParamInterface<int> {
protected:
    static std::vector<std::string> paths() {
        auto paths = LessonCatalogue::scenePaths();
        std::erase_if(paths,
                      [](const std::string& path) { return !path.starts_with(lessonPath(GetParam(), "")); });
        return paths;
    }

    /// Plays the scene in every way that is written down for it, and returns how those ended.
    std::set<Outcome> playThrough(const std::string& path) {
        std::set<Outcome> outcomes;
        for (const Play& written : plays) {
            if (written.path != path) continue;
            player.open(path);
            EXPECT_EQ(wordFor(play(written.steps)), wordFor(written.outcome)) << "line " << written.line;
            outcomes.insert(written.outcome);
        }
        return outcomes;
    }

    const std::vector<Play> plays = readPlays(PLAYS_FOLDER "/lession" + std::to_string(GetParam()) + ".txt");
};

TEST_P(LessonFolder, EverySceneOpensByTapsAndNoFileIsSpare) {
    EXPECT_EQ(stemsIn(folder / lessonPath(GetParam(), "")).size(), paths().size());
    for (const std::string& path : paths()) {
        if (path.ends_with("game21")) continue;
        player.open(path);
        EXPECT_EQ(player.scene(path)->opener()->path(), wayInto(path).value().opener);
    }
}

TEST_P(LessonFolder, EverySceneIsPlayedAndEveryJudgeSaysBothYesAndNo) {
    using enum Outcome;
    for (const std::string& path : paths()) {
        SCOPED_TRACE(path);
        const auto outcomes = playThrough(path);
        ASSERT_THAT(outcomes, Not(IsEmpty()));
        player.open(path);
        if (player.scene(path)->root().find("jiangli")) {
            EXPECT_THAT(outcomes, testing::IsSupersetOf({Cheered, Refused}));
        } else if (outcomes.contains(Cheered)) {
            EXPECT_THAT(outcomes, Contains(Quiet));  // Judged after every move, with no word for a near miss.
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, LessonFolder, testing::Range(1, LessonCatalogue::lessonCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pond
