// Free boards and dice, played through the pointer.
#include "boards/free/die.h"
#include "frame/ambient_loop.h"
#include "scene_test.h"

namespace pond {
namespace {

using testing::StartsWith;

/// Squares 60 across in rows of twenty, low on the stage.
std::string squares(int count, std::string_view letters = "a", int y = 850) {
    // A step of 70 leaves a gap of 10 between squares of 60, so neighbours do not overlap. The `#`
    // counts on through the scene: two calls with the same letters continue one numbering.
    return R"(<grid x="960" y=")" + std::to_string(y) + R"(" cols="20" dx="70"><for each="n" in="1..)" +
           std::to_string(count) + R"("><rect name=")" + std::string{letters} +
           R"(#" w="60" h="60"/></for></grid>)";
}

/// Squares 100 across and 170 apart along y 400. The first of eight is at x 365.
std::string spots(int count, std::string_view letters) {
    // The row is centred on 960, so the first place moves with the count: 960 - 3.5 * 170 = 365
    // for eight, 960 - 1.5 * 170 = 705 for four.
    return R"(<row x="960" y="400" step="170"><for each="n" in="1..)" + std::to_string(count) +
           R"("><rect name=")" + std::string{letters} + R"(#" w="100" h="100"/></for></row>)";
}

class FreeBoardTest : public SceneTest {
protected:
    const Pose& pose(std::string_view name) const { return element(name).pose; }
    std::string_view face(std::string_view die) const { return element(die).timeline.currentLabel(); }
};

TEST_F(FreeBoardTest, PiecesGrowOnceAndTurnSilentlyUntilAResetRestoresThem) {
    // The 104 squares fill the numbers below `a105`, the piece under test, which starts at half
    // size so that growing and resetting can be told apart.
    openBoard(LessonNumber{7}, "renzhi2",
              squares(104) + R"(<rect name="a105" x="500" y="300" w="120" h="120" scale="0.5"/>)");
    EXPECT_THAT(heard("a105>900,400 a105!"), IsEmpty());
    // Dragging and then double-tapping leaves the scale at 1.5, so the second gesture does not
    // enlarge the piece again. The matrix compares place, scale and turn at once.
    EXPECT_EQ(pose("a105").matrix(), (Pose{{900, 400}, 1.5, 1.5, 90}.matrix()));
    EXPECT_EQ(heard("fanhui").size(), 1U);
    EXPECT_EQ(pose("a105").matrix(), (Pose{{500, 300}, 0.5, 0.5}.matrix()));
}

TEST_F(FreeBoardTest, TheDraggedPieceGrowsThoughItIsLetGoBeneathAnother) {
    openBoard(LessonNumber{12}, "renzhi2", squares(32));
    // `a1` is added before `a32` and dropped on its place. Growth has to follow the piece being
    // dragged, not whichever one lies topmost under the pointer.
    play("a1>a32");
    EXPECT_EQ(pose("a1").scaleX, 2.5);
    EXPECT_EQ(pose("a32").scaleX, 1);
}

TEST_F(FreeBoardTest, EachRangeOfAGroupHasItsOwnSettings) {
    openBoard(LessonNumber{17}, "renzhi2", squares(50));
    // `a37` is not touched after the reset, so its 0.61 has survived `fanhui`. `a36`, tapped on
    // both sides of it, neither turns nor changes size, and `a38` turns without changing size.
    play("a36! a37! fanhui a36! a38!");
    EXPECT_EQ(pose("a36").rotation, 0);
    EXPECT_EQ(pose("a36").scaleX, 1);
    EXPECT_EQ(pose("a37").rotation, 0);
    EXPECT_EQ(pose("a37").scaleX, 0.61);
    EXPECT_EQ(pose("a38").rotation, 90);
    EXPECT_EQ(pose("a38").scaleX, 1);
}

TEST_F(FreeBoardTest, TheTurnButtonTurnsThePieceReleasedLastEvenAfterAReset) {
    open(LessonNumber{1}, "renzhi2");
    // The first press finds no released piece and changes nothing. The two later ones turn `a3` by
    // 45 each, and `a2`, released earlier, stays as it was.
    EXPECT_THAT(heard("_rotation a2 a3 _rotation _rotation"), IsEmpty());
    EXPECT_EQ(pose("a2").rotation, 0);
    EXPECT_EQ(pose("a3").rotation, 90);
    play("fanhui _rotation");
    // The reset took the turn back to 0 but did not forget the piece, so one press gives 45.
    EXPECT_EQ(pose("a3").rotation, 45);
}

TEST_F(FreeBoardTest, OneBoardKeepsItsTurnsAcrossAReset) {
    openBoard(LessonNumber{21}, "renzhi2", squares(4) + R"(<turn-button y="680" x="300"/>)");
    // The press before a piece has been released is traced too, hence two entries.
    EXPECT_THAT(traced("_rotation a3 _rotation fanhui"), ElementsAre("aa", "aa"));
    EXPECT_EQ(pose("a3").rotation, 90);
}

TEST_F(FreeBoardTest, TurnsAreTracedWithinHalfACircle) {
    openBoard(LessonNumber{2}, "game1", squares(6));
    // A turn of 270 is traced as -90 and a full circle as 0, while 180 keeps its plus sign.
    EXPECT_THAT(traced("a1! a1! a1! a1!"), ElementsAre("90", "180", "-90", "0"));
}

TEST_F(FreeBoardTest, ADoubleTapSwitchesALookThatAResetKeeps) {
    openBoard(LessonNumber{19}, "renzhi2",
              squares(4) + R"(<for each="n" in="5 6"><clip name="a{n}" x="{n * 100}" y="400">
        <frame><area w="80"/></frame><frame><area w="80"/></frame></clip></for>)");
    // `a6` is switched twice and is back on frame 1. `a5` is switched once, and the reset leaves
    // it on frame 2.
    play("a5! a6! a6! fanhui");
    EXPECT_EQ(frameOf("a5"), 2);
    EXPECT_EQ(frameOf("a6"), 1);
}

TEST_F(FreeBoardTest, ARaisedPieceStaysOnTopEvenOfTheControls) {
    openBoard(LessonNumber{1}, "baobao", squares(8));
    play("a5 a3 fanhui");
    // The piece tapped last is the higher one, and `fanhui` does not restore the old order.
    EXPECT_GT(element("a3").index(), element("a5").index());
    // `a1` is dropped at 96,96 and the same point is tapped. Silence means that the piece took the
    // tap, not the control beneath it.
    EXPECT_THAT(heard("a1>96,96 96,96"), IsEmpty());
}

TEST_F(FreeBoardTest, APieceSnapsOntoASpotThatItCoversIfItsRangeSnaps) {
    openBoard(LessonNumber{24}, "game3", spots(8, "b") + squares(37));
    // `b1` is centred at 365. Dropped at 405, `a23` spans 375 to 435 and misses that centre; at
    // 385, `a24` spans 355 to 415 and covers it. `a25` is dropped at the same point but belongs to
    // a range that does not snap.
    play("a23>405,400 a24>385,410 a25>385,410");
    EXPECT_EQ(pose("a23").position, (Point{405, 400}));
    EXPECT_EQ(pose("a24").position, pose("b1").position);
    EXPECT_EQ(pose("a25").position, (Point{385, 410}));
}

TEST_F(FreeBoardTest, OneBoardSnapsByTheSpotsBoxAndResetsEveryGroupSilently) {
    openBoard(LessonNumber{23}, "game1", spots(8, "c") + squares(5) + squares(8, "b", 700));
    // The positions are copied before the drags, because `pose` returns a reference that follows
    // the piece.
    const Point homes[] = {pose("a1").position, pose("b1").position};
    // Here 405 is near enough for `b1`: the spot's box runs from 315 to 415. Under the rule of the
    // test above, the same drop would stay where it was.
    play("b1>405,400 a1>405,400");
    EXPECT_EQ(pose("b1").position, pose("c1").position);
    EXPECT_EQ(pose("a1").position, (Point{405, 400}));
    EXPECT_THAT(heard("fanhui"), IsEmpty());
    EXPECT_THAT(homes, ElementsAre(pose("a1").position, pose("b1").position));
}

TEST_F(FreeBoardTest, HiddenSpotsStillTakePieces) {
    openBoard(LessonNumber{1}, "game1", spots(4, "b") + squares(4));
    // `b1` is at 705,400, so the drop is 15 and 10 away from it.
    play("a1>720,410");
    EXPECT_EQ(pose("b1").alpha, 0);
    EXPECT_EQ(pose("a1").position, pose("b1").position);
}

TEST_F(FreeBoardTest, GoingBackStartsTheOpenersAmbienceAgain) {
    // `renzhi1` is the opener of `renzhi2`, so its file has to be in place before the way back
    // leads there.
    writeBoard(LessonNumber{5}, "renzhi1",
               R"(<sound name="s_qw" effect="frogs"/><sound name="sond" effect="tap"/>
        <row y="400" from="400" to="1500">
          <for each="name" in="a1 a2 mc1 mc2 b1 b2 c1"><area name="{name}" w="99"/></for></row>)");
    openBoard(LessonNumber{5}, "renzhi2", squares(71));
    EXPECT_THAT(sounding(), Not(Contains("s_qw")));
    play("_prev");
    EXPECT_EQ(std::ranges::count(sounding(), "s_qw"), 1);
    // The cast to a reference throws if the behaviour has no ambience, so a wrong scene cannot
    // pass by accident.
    dynamic_cast<HasAmbience&>(*player.scene(pathOf(LessonNumber{5}, "renzhi1"))->behaviour()).qingwa();
    EXPECT_EQ(std::ranges::count(sounding(), "s_qw"), 1) << "a second start leaves one loop";
}

TEST_F(FreeBoardTest, TheCheckSaysWhatIsWrongWithThePieces) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<area name="a12" x="500" y="400" w="50"/>)", "a12 is too small"},
        {R"(<area name="a12" x="500" y="400" w="200" scale="0.5"/>)", R"(with scale="1")"},
        {R"(<area name="a12" x="500" y="400" w="99" scale-x="-1"/>)", "a12 takes the scale 1.5"},
        {R"(<area name="a12" x="500" y="400" w="99" rotation="90"/>)", "a12 is set upright"},
        {squares(2, "a", 400), "a13 is one too many"},
        {"<mat/>" + squares(1, "a", 400), "would cover a piece"},
    };
    for (const auto& [rest, fault] : cases) {
        // The squares take `a1` to `a11`, and each case adds what follows. Two more squares become
        // `a12` and `a13`, so the second is the one too many.
        writeBoard(LessonNumber{1}, "renzhi2", "<turn-button/>" + squares(11) + rest);
        EXPECT_THAT(faultsOf(pathOf(LessonNumber{1}, "renzhi2")), Contains(HasSubstr(fault)));
    }
}

class DieTest : public FreeBoardTest {
protected:
    void SetUp() override {
        openBoard(
            LessonNumber{14}, "game4",
            R"(<row y="400" from="500" to="1100"><die name="shaizi"/><die name="c1"/><die name="c2"/></row>)" +
                squares(4));
    }

    bool rolling(std::string_view die) const { return element(die).timeline.playing(); }
};

TEST_F(DieTest, RollsForThreeSecondsWhateverAResetDoes) {
    play("shaizi fanhui 1.9s");
    EXPECT_TRUE(rolling("shaizi"));
    // Counting the waits alone, the roll is still on after 1.9 s and over after 2.1 s, in spite of
    // a reset in each stretch.
    play("0.2s fanhui");
    EXPECT_FALSE(rolling("shaizi"));
    EXPECT_THAT(face("shaizi"), StartsWith("f"));
}

TEST_F(DieTest, TheFirstTapEndsTheRollAndCallsOffTheLatest) {
    play("shaizi 1s shaizi 1.1s");
    EXPECT_FALSE(rolling("shaizi"));
    // The tap made at 1 s would have ended its roll about 0.9 s into this one. The die still
    // turning after 2 s shows that this ending was called off.
    play("shaizi 2s");
    EXPECT_TRUE(rolling("shaizi"));
}

TEST_F(DieTest, OneAndSixComeHalfAsOftenAsTheOtherFaces) {
    std::map<std::string_view, int> seen;
    for (int roll = 0; roll < 500; ++roll) {
        player.tap(Point{500, 400});
        // Longer than a roll, so the face is read at rest and the next tap starts a new roll.
        player.wait(2600ms);
        ++seen[face("shaizi")];
    }
    EXPECT_EQ(seen.size(), 6U);
    // With weights 1:2:2:2:2:1, 500 rolls give 50 for the outer faces and 100 for the others. The
    // margin of 22 keeps the two bands apart, 28 to 72 and 78 to 122.
    for (const auto& [label, times] : seen) EXPECT_NEAR(times, label == "f1" || label == "f6" ? 50 : 100, 22);
}

TEST_F(DieTest, LockedDiceRollOneAtATimeAndARestDoesNotEndTheRoll) {
    const LockedDice dice{top(), top().group("c", 2)};
    play("c1 c2");
    EXPECT_FALSE(rolling("c2"));
    // `rest` shows frame 1 while the roll is still pending. After 2.1 s `c1` nevertheless lands on
    // a face, and the lock opens for `c2`.
    dice.rest();
    EXPECT_EQ(frameOf("c1"), 1);
    play("2.1s c2");
    EXPECT_THAT(face("c1"), StartsWith("f"));
    EXPECT_TRUE(rolling("c2"));
}

}  // namespace
}  // namespace pond
