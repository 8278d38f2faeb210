// The real content: every scene passes the check, is reached by taps, and plays through as written.
#include <set>

#include "scene_test.h"
#include "scenetool/route.h"
#include "shell/shell.h"

namespace pond {
namespace {

namespace fs = std::filesystem;

// Stems drop the extension, so two files that differ only in extension count as one here. A folder
// that does not exist makes the iterator throw, which fails the test.
std::set<std::string> stemsIn(const fs::path& folder) {
    std::set<std::string> stems;
    for (const auto& entry : fs::directory_iterator{folder}) stems.insert(entry.path().stem());
    return stems;
}

using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using Catalogue = SceneTest;

// Turns each fault into one "file:line: what" string, so that a failed IsEmpty() prints the faults
// as text an author can act on.
std::vector<std::string> described(const std::vector<Fault>& faults) {
    std::vector<std::string> lines;
    for (const Fault& fault : faults)
        lines.push_back(fault.file + ":" + std::to_string(fault.line) + ": " + fault.what);
    return lines;
}

TEST_F(Catalogue, EveryScenePassesTheCheck) {
    Checker checker{folder};
    for (const std::string& path : LessonCatalogue::scenePaths())
        EXPECT_THAT(described(checker.scene(path)), IsEmpty()) << path;
}

TEST_F(Catalogue, EveryLineIsRecorded) {
    const auto unrecorded = described(unrecordedLines(folder, LessonCatalogue::scenePaths()));
    EXPECT_THAT(unrecorded, IsEmpty())
        << unrecorded.size() << " lines need recording: run tools/record_voice.py";
}

std::vector<std::string> catalogueFaults(const fs::path& folder) {
    std::vector<std::string> faults;
    for (const Fault& fault : checkCatalogue(folder)) faults.push_back(fault.file + ": " + fault.what);
    return faults;
}

TEST_F(Catalogue, HasARowForEveryFileAFileForEveryRowAndARouteToEach) {
    EXPECT_THAT(catalogueFaults(folder), IsEmpty());
}

// Makes one fault of each sort. Lesson 3 gets a file that no table names, and lesson 28 loses the
// file of a row that does exist.
TEST_F(Catalogue, NamesTheFileWithoutARowAndTheRowWithoutAFile) {
    writeFile(sceneFile(pathOf(LessonNumber{3}, "game9")), "<scene/>");
    writeFile(sceneFile(pathOf(LessonNumber{28}, "game21")),
              "");  // Its own file now, and not the app's, to remove.
    fs::remove(folder / sceneFile(pathOf(LessonNumber{28}, "game21")));
    // UnorderedElementsAre admits these two faults and no third. The row number in lineBoards is
    // left out of the match, so the test survives rows being added above it.
    EXPECT_THAT(catalogueFaults(folder),
                UnorderedElementsAre(
                    sceneFile(pathOf(LessonNumber{3}, "game9")) + ": no row of any table names this scene",
                    AllOf(StartsWith(sceneFile(pathOf(LessonNumber{28}, "game21")) + ": lineBoards row "),
                          EndsWith(" (folder 9, lesson 28) names this scene, which has no file"))));
}

// These are functions because a Table holds a name and something to call for its rows.
std::vector<LessonScene> twoGames() {
    return {{LessonNumber{3}, "game1"}, {LessonNumber{3}, "game2"}};
}

std::vector<LessonScene> secondGame() {
    return {{LessonNumber{3}, "game2"}};
}

// game2 is row 2 of oneTable and row 1 of otherTable, counted from 1, and the message has to list
// both places. Lesson 3 lies in folder 11, so the path is built from the folder number.
TEST(CatalogueTables, NameEveryRowOfASceneThatIsNamedMoreThanOnce) {
    constexpr LessonCatalogue::Table tables[] = {{"oneTable", twoGames}, {"otherTable", secondGame}};
    try {
        // Building the catalogue is itself the check for duplicates. If the constructor returns,
        // the next line records the failure.
        LessonCatalogue{tables};
        ADD_FAILURE() << "two rows of one scene were taken";
    } catch (const Unloadable& error) {
        EXPECT_EQ(error.fault.file + ": " + error.fault.what,
                  sceneFile(lessonPath(FolderNumber{11}, "game2")) +
                      ": this scene is named more than once, by oneTable row 2 (folder 11, lesson 3), "
                      "otherTable row 1 (folder 11, lesson 3)");
    }
}

// The round trip also proves that no two lessons share a folder, since a shared folder could not
// lead back to both.
TEST(LessonNumbers, EachFolderHoldsOneLessonAndEitherNumberNamesBoth) {
    for (int lesson = 1; lesson <= lessonCount; ++lesson)
        EXPECT_EQ(lessonIn(folderOf(LessonNumber{lesson})), LessonNumber{lesson});
    EXPECT_EQ(to_string(LessonNumber{6}), "folder 14, lesson 6");
    EXPECT_EQ(to_string(FolderNumber{14}), "folder 14, lesson 6");
    EXPECT_THROW(folderOf(LessonNumber{29}), std::out_of_range);
    EXPECT_THROW(lessonIn(FolderNumber{0}), std::out_of_range);
}

TEST_F(Catalogue, ACheckThatRefusesAControlNamesTheTableThatDecidesIt) {
    writeBoard(LessonNumber{1}, "qingjing", "");
    EXPECT_THAT(faultsOf(pathOf(LessonNumber{1}, "qingjing")),
                testing::IsSupersetOf(
                    {HasSubstr("_prev does nothing here (decided by the scene chain and simpleScenes row "),
                     HasSubstr("fanhui does nothing here (decided by simpleScenes row ")}));
}

// The parameter is a folder number, not a lesson number.
class LessonFolder : public SceneTest, public testing::WithParamInterface<int> {
protected:
    static std::vector<std::string> paths() {
        auto paths = LessonCatalogue::scenePaths();
        std::erase_if(paths, [](const std::string& path) {
            return !path.starts_with(lessonPath(FolderNumber{GetParam()}, ""));
        });
        return paths;
    }

    /// Plays the scene in every way that is written down for it, and returns how those ended.
    std::set<Outcome> playThrough(const std::string& path) {
        // The scene is opened anew for each play, so that one play's moves cannot help or spoil
        // the next.
        std::set<Outcome> outcomes;
        for (const Play& written : plays) {
            if (written.path != path) continue;
            player.open(path);
            EXPECT_EQ(wordFor(play(written.steps)), wordFor(written.outcome)) << "line " << written.line;
            // Stores the outcome as written, not the one just played. A mismatch is reported
            // above, and the caller then judges whether the written plays cover enough outcomes.
            outcomes.insert(written.outcome);
        }
        return outcomes;
    }

    const std::vector<Play> plays = readPlays(PLAYS_FOLDER "/lession" + std::to_string(GetParam()) + ".txt");
};

TEST_P(LessonFolder, EverySceneOpensByTapsAndNoFileIsSpare) {
    // Only the counts are compared, so this relies on each row having its file, which the
    // catalogue check above establishes.
    EXPECT_EQ(stemsIn(folder / lessonPath(FolderNumber{GetParam()}, "")).size(), paths().size());
    for (const std::string& path : paths()) {
        const auto way = wayInto(path);
        const auto place = placeOf(sceneName(path));
        // A scene whose slot is None is passed over, with no route asked of it.
        if (place && place->slot == Slot::None) continue;
        // Has to be an ASSERT, because way is dereferenced below.
        ASSERT_TRUE(way) << "no route reaches " << path;
        player.open(path);
        EXPECT_EQ(player.scene(path)->opener()->path(), way->opener);
    }
}

TEST_P(LessonFolder, EverySceneIsPlayedAndEveryJudgeSaysBothYesAndNo) {
    using enum Outcome;
    for (const std::string& path : paths()) {
        SCOPED_TRACE(path);
        const auto outcomes = playThrough(path);
        ASSERT_THAT(outcomes, Not(IsEmpty()));
        // The plays may have ended anywhere, so the scene is opened again before its elements are
        // looked up.
        player.open(path);
        // With a check button, the written plays must include both a cheer and a refusal.
        if (player.scene(path)->root().find("jiangli")) {
            EXPECT_THAT(outcomes, testing::IsSupersetOf({Cheered, Refused}));
        } else if (outcomes.contains(Cheered)) {
            EXPECT_THAT(outcomes, Contains(Quiet));  // Judged after every move, with no word for a near miss.
        }
    }
}

// Range leaves out its end, hence the + 1. The printed parameter becomes the end of the test's
// name, so a failure in ".../14" is in folder 14, which is lesson 6.
INSTANTIATE_TEST_SUITE_P(All, LessonFolder, testing::Range(1, lessonCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pond
