// From the launcher to a lesson menu, and the console that scripts drive the app by.
#include <nlohmann/json.hpp>

#include "scene_test.h"
#include "scenetool/console.h"

namespace pond {
namespace {

using Shell = SceneTest;

TEST_F(Shell, TheLauncherGivesWayToTheFirstPickerAfterTwoSeconds) {
    // The fixture's player starts on the launcher at time zero, so the two waits stand just before
    // and exactly on the two seconds.
    player.wait(1999ms);
    EXPECT_EQ(top().path(), "qidong");
    player.wait(1ms);
    EXPECT_EQ(top().path(), "menu1");
}

TEST_F(Shell, TheExitIsSilentAndALessonMenuCoversIt) {
    player.open("menu2");
    // Kept as a point, because the later tap must land where the exit was while a lesson menu lies
    // over it.
    const Point exit = *player.pointOf(element("back"));
    const auto exits = [&] {
        // Notices are only read here and not taken, so each count covers the whole test so far.
        return std::ranges::count(player.notices(), Notice::Kind::Exit, &Notice::kind);
    };
    play("a28");
    player.tap(exit);
    play("back!");
    EXPECT_EQ(exits(), 0);
    EXPECT_EQ(top().path(), "menu2");
    play("back");
    EXPECT_EQ(exits(), 1);
}

TEST_F(Shell, TheMenuSpeaksItsIntroAndTheGoalCutsItShort) {
    open(LessonNumber{2}, "caidan");
    // Lesson numbers and folder numbers differ: lesson 2 lives in lession10.
    EXPECT_EQ(top().path(), "Menu4/lession10/caidan");
    EXPECT_THAT(heard("0.99s"), IsEmpty());
    // The intro is due at exactly one second. The second tap on the goal starts it anew, and only
    // one of the two is heard afterwards.
    EXPECT_THAT(heard("0.01s mubiao mubiao"), ElementsAre("s_bt", "s_mb", "s_mb"));
    EXPECT_THAT(sounding(), ElementsAre("s_mb"));
}

TEST_F(Shell, BackClicksInEveryMenuButLessonNinesAndTheIntroNeverComes) {
    open(LessonNumber{8}, "caidan");
    // Two seconds is longer than the intro's delay, so an intro that outlived its menu would show
    // up here.
    EXPECT_THAT(heard("back 2s"), ElementsAre("s_dj"));
    open(LessonNumber{9}, "caidan");
    EXPECT_THAT(heard("back 2s"), IsEmpty());
    EXPECT_EQ(player.stage().pendingJobs(), 0U);
}

TEST_F(Shell, TheConsoleAnswersEveryLineAndGoesOnAfterAnError) {
    std::istringstream commands{"open menu1\ntap nothing\npoint a3\ntap a3\nwait 600\ndump\n"};
    std::stringstream lines;
    runConsole(player, commands, lines);
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    // There is one answer for each command, the failed tap on the second line included, so an
    // answer has the index of its command.
    ASSERT_EQ(answers.size(), 6U);
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_EQ(answers[2]["point"].size(), 2U);
    EXPECT_EQ(answers[3]["events"].dump(), R"([["sound","main","s_dj"],["loaded","Menu4/lession3/caidan"]])");
    // The wait has let the click run out and the menu's intro begin, so one channel is left.
    EXPECT_EQ(answers[5]["channels"], 1);
    EXPECT_EQ(answers[5]["scenes"][3]["playing"].dump(), R"(["s_bt"])");
    EXPECT_EQ(answers[5]["scenes"][3]["elements"][0]["name"], "a1");
}

}  // namespace
}  // namespace pond
