// The standard controls and the check button, on real scenes.
#include "frame/scene_chain.h"
#include "scene_test.h"

namespace pond {
namespace {

using enum Outcome;
using testing::StartsWith;

class Frame : public SceneTest {
protected:
    /// A tap after which no time passes, but what it asked for has arrived.
    void touch(std::string_view name) {
        // `value()` throws when the element offers no point to press, so a control that cannot be
        // reached ends the test here instead of being missed unnoticed.
        const Point point = player.pointOf(element(name)).value();
        player.stage().press(point);
        player.stage().release(point);
        player.wait(0ms);
    }

    // The division may round a frame's time down, so the extra microsecond carries the wait over
    // the frame's edge. The surplus adds up, but a hundred ticks gain just 0.1 ms.
    void tick() { player.wait(Time{1s} / framesPerSecond + 1us); }
};

TEST_F(Frame, AnIntroComesOnTimeButIsNotHeardUnderTheSuccessor) {
    const std::tuple<const char*, const char*, Time> cases[] = {{"game1", "s_g", 100ms},
                                                                {"renzhi1", "s_r", 1000ms}};
    for (const auto& [scene, intro, delay] : cases) {
        SCOPED_TRACE(scene);
        open(LessonNumber{24}, scene);
        // One millisecond short of the delay and then the last one: for `game1` that is 99 ms and
        // 100 ms, which pins the start to the millisecond from both sides.
        player.wait(delay - 1ms);
        EXPECT_THAT(sounding(), Not(Contains(intro)));
        player.wait(1ms);
        EXPECT_THAT(sounding(), Contains(intro));

        open(LessonNumber{24}, scene);
        // `touch` lets no time pass, so the wait below ends exactly when the intro of the covered
        // scene would have been due.
        touch("_next");
        player.wait(delay);
        EXPECT_THAT(sounding(), Not(Contains(intro)));
    }
}

TEST_F(Frame, NextShowsOnlyWhereTheLessonGoesOn) {
    // The scene files do not list `_next`: the chain decides.
    for (const auto& [scene, goesOn] :
         {std::pair{"renzhi1", true}, {"renzhi2", false}, {"game3", true}, {"game4", false}}) {
        SCOPED_TRACE(scene);
        open(LessonNumber{24}, scene);
        const Element& next = element("_next");
        // Showing means both visible and tappable. `successorOf` names `game5` after `game4` in
        // any lesson, yet `game4` of lesson 24 shows no `_next`, so the name alone does not settle
        // it.
        EXPECT_EQ(next.pose.alpha > 0 && player.pointOf(next).has_value(), goesOn);
    }
}

TEST_F(Frame, TheGuideButtonBeckonsOnlyWhereNoIntroSpeaks) {
    for (const auto& [scene, beckons] : {std::pair{"renzhi1", false}, {"renzhi2", true}}) {
        SCOPED_TRACE(scene);
        open(LessonNumber{24}, scene);
        // The resting width must be read before time passes. The second reading is taken once,
        // after 1 s, so it counts on the button being enlarged at that moment.
        const double rest = element("yindao").bounds().width();
        play("1s");
        EXPECT_EQ(element("yindao").bounds().width() > rest, beckons);
    }
}

TEST_F(Frame, TheGuideCutsTheIntroShortAndWaitsForATapOnceItHasEnded) {
    open(LessonNumber{24}, "game1");
    // The intro of `game1` starts at 100 ms, so it is speaking when the tap comes at 0.2 s. The
    // exact list below shows that it gives way to the guide and does not sound beside it.
    play("0.2s yindao");
    EXPECT_THAT(sounding(), ElementsAre("s_g1"));
    play("60s");
    // After its speech has ended the button still stands on frame 2. The first tap just takes it
    // back in silence, the second speaks again, and the third stops that speech and leaves frame
    // 1.
    EXPECT_EQ(frameOf("yindao"), 2);
    EXPECT_THAT(heard("yindao"), IsEmpty());
    EXPECT_THAT(heard("yindao yindao"), ElementsAre("s_g1"));
    EXPECT_THAT(sounding(), IsEmpty());
    EXPECT_EQ(frameOf("yindao"), 1);
}

TEST_F(Frame, ALaterGuideSpeaksBesideItsOpenersAndStopsOnlyItself) {
    open(LessonNumber{24}, "renzhi1");
    play("1s yindao _next yindao");
    EXPECT_THAT(sounding(), ElementsAre("s_r1", "s_r2"));
    play("yindao");
    // The second tap in `renzhi2` stops `s_r2`, while `s_r1`, started in the opener, goes on.
    EXPECT_THAT(sounding(), ElementsAre("s_r1"));
}

TEST_F(Frame, AnIntroThatComesOverTheGuideIsWhatTheNextTapStops) {
    open(LessonNumber{24}, "qingjing");
    // The guide speaks first and the intro `s_qj` joins it within the second. The later tap then
    // ends the intro, the newer of the two, and leaves `s_qj1` sounding.
    play("yindao 1s yindao");
    EXPECT_THAT(sounding(), Contains("s_qj1"));
    EXPECT_THAT(sounding(), Not(Contains("s_qj")));
}

TEST_F(Frame, TheOpenerIsFoundAsItWasLeftAndTheSuccessorAfresh) {
    open(LessonNumber{24}, "game1");
    play("a1>b1 yindao _next");
    EXPECT_THAT(sounding(), IsEmpty());
    // By now `_next` has opened `game2`, so this is the home of that scene's `a1`, not of the
    // piece moved in `game1`.
    const Point home = element("a1").pose.position;
    EXPECT_THAT(heard("a1>b2 yindao _prev 2s"), ElementsAre("s_g2", "s_dj"));
    EXPECT_THAT(sounding(), IsEmpty());
    EXPECT_EQ(top().name(), "game1");
    // Back in `game1` the piece still lies on `b1` and the guide button is still on frame 2.
    // Opening `game2` again puts its own `a1` back home, although it had been dragged to `b2`.
    EXPECT_EQ(element("a1").pose.position, element("b1").pose.position);
    EXPECT_EQ(frameOf("yindao"), 2);
    play("_next");
    EXPECT_EQ(element("a1").pose.position, home);
}

TEST_F(Frame, BackDuringFeedbackLeavesOnlyTheMenuAndTheClick) {
    for (const char* scene : {"game1", "game2", "game3", "game4"}) {
        SCOPED_TRACE(scene);
        open(LessonNumber{15}, scene);
        play("yindao jiangli");
        ASSERT_THAT(top().path(), StartsWith("Menu4/cuo"));
        // `touch` rather than `play`, so that the click is still sounding when the channels are
        // counted. The ten silent seconds at the end show that nothing left pending by the closed
        // scenes starts late.
        touch("back");
        EXPECT_EQ(top().name(), "caidan");
        EXPECT_THAT(sounding(), ElementsAre("s_dj"));
        EXPECT_EQ(player.channels(), 1);
        EXPECT_THAT(heard("10s"), IsEmpty());
    }
}

TEST_F(Frame, ASceneIsAnnouncedBeforeWhatItsSetUpStarts) {
    open(LessonNumber{9}, "qingjing");
    // The check below reads the last notice but one, so there must be two.
    ASSERT_GE(player.notices().size(), 2U);
    EXPECT_EQ(player.notices().rbegin()[1].kind, Notice::Kind::Loaded);
    EXPECT_EQ(player.notices().back().text, "s_qw");
}

TEST_F(Frame, TheCheckButtonComesBackAsItsPolicySays) {
    struct Case {
        LessonNumber lesson;
        const char* scene;
        Outcome afterAnimation;
        Outcome afterEarlyReset;
    };
    const Case cases[] = {
        {LessonNumber{24}, "game1", Refused, Refused},  // At the animation's end, or on reset.
        {LessonNumber{25}, "game3", Quiet, Refused},    // On reset only.
        {LessonNumber{17}, "game1", Refused, Quiet},    // At the animation's end only.
        {LessonNumber{2}, "game4", Quiet, Quiet},       // On reset only, but it lets an animation run out.
    };
    for (const auto& [lesson, scene, afterAnimation, afterEarlyReset] : cases) {
        SCOPED_TRACE(pathOf(lesson, scene));
        open(lesson, scene);
        EXPECT_EQ(play("jiangli"), Refused);
        // The second tap finds the button off, and the 4 s let the first animation run out. The
        // next tap therefore shows whether the end of the animation alone brought the button back.
        EXPECT_EQ(play("jiangli 4s"), Quiet);
        EXPECT_EQ(play("jiangli 4s"), afterAnimation);
        EXPECT_EQ(play("fanhui jiangli"), Refused);
        // No time has passed since the tap before, so this reset comes while the animation still
        // runs. The opener checked below is the board itself, so feedback has not been opened on
        // top of feedback.
        EXPECT_EQ(play("fanhui jiangli"), afterEarlyReset);
        EXPECT_EQ(top().opener()->name(), scene);
    }
}

TEST_F(Frame, FeedbackStaysAboveASuccessorAndArmsTheCoveredBoard) {
    open(LessonNumber{24}, "game1");
    play("jiangli _next");
    EXPECT_THAT(top().path(), StartsWith("Menu4/cuo"));
    play("4s");
    EXPECT_EQ(top().name(), "game2");
    // The animation ended while `game1` lay under `game2`, yet its check button answers again
    // without a reset.
    EXPECT_EQ(play("_prev jiangli"), Refused);
}

TEST_F(Frame, TheMiddleTwoCheersComeTwiceAsOftenAsTheOuterTwo) {
    constexpr int rounds = 12;
    open(LessonNumber{25}, "game3");
    std::map<std::string, int> counts;
    for (int round = 0; round < rounds; ++round) {
        // Evenly spread draws in place of random ones give the weights exactly.
        const_cast<Platform&>(player.stage().platform()).random = [round] { return (round + 0.5) / rounds; };
        // On this board the button comes back on reset only, so each round needs `fanhui` before
        // it can be judged again.
        for (const char* steps : {"fanhui jiangli", "fanhui a1..3>b1..3 jiangli"}) {
            play(steps);
            ++counts[std::string{top().name()}];
        }
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{
                          {"dui1", 2}, {"dui2", 4}, {"dui3", 4}, {"dui4", 2}, {"cuo1", 6}, {"cuo2", 6}}));
}

TEST_F(Frame, WrongLeavesAtItsEightySecondFrameAndTheAnimationAtItsLast) {
    open(LessonNumber{24}, "game1");
    touch("jiangli");
    const std::string animation = top().path();
    // Path and length are read now because the animation is no longer on top once it has ended.
    const int frames = top().timeline().totalFrames();
    for (int frame = 1; frame < frames; ++frame, tick()) {
        ASSERT_EQ(top().path(), animation) << frame;
        // `wrong` is there through frame 81 and gone from frame 82. The loop stops one short of
        // the last frame, since reaching that one already returns to `game1`.
        ASSERT_EQ(top().root().find("wrong") != nullptr, frame < 82) << frame;
    }
    EXPECT_EQ(top().name(), "game1");
}

}  // namespace
}  // namespace pond

namespace pond {
namespace {

TEST(SceneChain, NumberedGamesFollowOneAnotherAndTheRestAsWritten) {
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        // scene, its opener, its guide, what its _next opens
        {"renzhi1", "caidan", "s_r1", "renzhi2"}, {"renzhi2", "renzhi1", "s_r2", ""},
        {"game1", "caidan", "s_g1", "game2"},     {"game4", "game3", "s_g4", "game5"},
        {"game5", "game4", "s_g5", "game6"},      {"baobao", "caidan", "s_b1", ""},
        {"baobao2", "baobao", "s_b2", ""},
    };
    for (const auto& [scene, opener, guide, next] : cases) {
        const auto place = placeOf(scene);
        ASSERT_TRUE(place) << scene;
        EXPECT_EQ(place->opener, opener) << scene;
        EXPECT_EQ(place->guide, guide) << scene;
        // Opener and successor are not mirror images: `baobao2` has `baobao` as its opener, but
        // `baobao` has no successor.
        EXPECT_EQ(successorOf(scene), next) << scene;
    }
    // A numbered game can have a place without a slot, as `game21` does, whereas `game0` and the
    // menu have no place at all.
    EXPECT_EQ(placeOf("game21")->slot, Slot::None);
    EXPECT_FALSE(placeOf("game0"));
    EXPECT_FALSE(placeOf("caidan"));
}

}  // namespace
}  // namespace pond
