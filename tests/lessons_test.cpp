// The real content: every scene passes the check, and every play-through ends as it says.
#include "scene_test.h"
#include "shell/shell.h"

namespace pond {
namespace {

using Catalogue = SceneTest;

TEST_F(Catalogue, EveryScenePassesTheCheck) {
    for (const std::string& path : LessonCatalogue::scenePaths())
        EXPECT_THAT(faultsOf(path), IsEmpty()) << path;
}

class LessonFolder : public SceneTest, public testing::WithParamInterface<int> {
protected:
    static std::vector<Play> plays() {
        const auto file =
            std::filesystem::path{PLAYS_FOLDER} / ("lession" + std::to_string(GetParam()) + ".txt");
        return std::filesystem::exists(file) ? readPlays(file) : std::vector<Play>{};
    }
};

TEST_P(LessonFolder, PlaysThroughAsWritten) {
    for (const Play& written : plays()) {
        SCOPED_TRACE(written.path + ", line " + std::to_string(written.line));
        player.open(written.path);
        EXPECT_EQ(wordFor(play(written.steps)), wordFor(written.outcome));
    }
}

INSTANTIATE_TEST_SUITE_P(All, LessonFolder, testing::Range(1, LessonCatalogue::lessonCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pond
