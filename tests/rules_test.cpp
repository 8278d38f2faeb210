/*
 * Plays boards up to their verdict and checks which arrangements cheer, which are refused and
 * which get no answer. line and pieces write the markup, and openBoard runs it as the lesson and
 * scene named with it, whose rules then apply. expectVerdicts wraps each case in a wait, a reset
 * and a press of jiangli; plain play calls serve where a board judges itself or state has to carry
 * over. A piece is named by its place in the list and not by its kind: with kinds 6 3 1, a1 is the
 * 6.
 */
#include "scene_test.h"

namespace pond {
namespace {

using enum Outcome;

struct Case {
    std::string steps;
    Outcome outcome;
};

/// A line of elements, one for each kind, named by `group` and wide enough apart not to touch.
std::string line(const std::string& group, const std::string& kinds, int y, int step = 180) {
    return "<row x='960' y='" + std::to_string(y) + "' step='" + std::to_string(step) +
           "'><for each='k' in='" + kinds + "'><area name='" + group +
           "#' symbol='mc{k}' w='60'/></for></row>";
}

// At 80 apart and 60 wide, neighbours keep a gap of 20, so a step picks up the piece it names.
std::string pieces(const std::string& kinds, const std::string& group = "a") {
    return line(group, kinds, 950, 80);
}

class RuleBoards : public SceneTest {
protected:
    /// Each case starts from a reset, so a reset that leaves something behind shows too.
    void expectVerdicts(std::initializer_list<Case> cases) {
        // The 4s must come before fanhui: while the last animation shows, jiangli stays quiet even
        // after a reset. Nothing waits after the last case, so a caller that goes on playing has
        // to begin with 4s itself.
        for (const auto& [steps, outcome] : cases)
            EXPECT_EQ(wordFor(play("4s fanhui " + steps + " jiangli")), wordFor(outcome)) << steps;
    }

    Point placeOf(std::string_view name) const { return element(name).pose.position; }
};

TEST_F(RuleBoards, TargetsTakeTheirOwnKindAndTheLastPieceWins) {
    openBoard(LessonNumber{1}, "game4", line("b", "1 2 4 6 3 7 5", 400) + pieces("1..7"));
    const std::string allButOne = "a1>b1 a2>b2 a3>b5 a4>b3 a5>b7 a6>b4 ";
    // a7 is the 7 and belongs on b6. Dropped on b1 it just lies there, while a1, which b1 did
    // take, is hidden and b1 shown in its place.
    EXPECT_EQ(play(allButOne + "a7>b1"), Quiet);
    EXPECT_EQ(placeOf("a7"), placeOf("b1"));
    EXPECT_FALSE(element("a1").visible);
    EXPECT_EQ(element("b1").pose.alpha, 1);
    EXPECT_EQ(element("b6").pose.alpha, 0);
    EXPECT_EQ(play("a7>b6"), Cheered);

    play("4s fanhui");
    EXPECT_EQ(element("b1").pose.alpha, 0);
    // The same solution has to work again after the reset, so no target may remember what it took.
    EXPECT_EQ(play(allButOne + "a7>b6"), Cheered);
}

TEST_F(RuleBoards, ARefusedPieceJumpsHomeWhereTheBoardSaysSo) {
    openBoard(LessonNumber{1}, "game2", line("b", "1 2 4 3 5 6 7", 400) + pieces("6 3 1 2 5 7 4"));
    const Point home = placeOf("a1");
    // a1 is a 6 and b1 wants a 1. In game4 above, a wrong piece stays where it was dropped.
    play("a1>b1");
    EXPECT_EQ(placeOf("a1"), home);
}

TEST_F(RuleBoards, AnAnimatedTargetPlaysForEveryPieceItTakes) {
    openBoard(LessonNumber{24}, "baobao",
              R"(<row x="960" y="400" step="200"><for each="s" in="ma4 mb4 md4 me3 mf3 mg2">
        <clip name="b#" symbol="{s}" frames="300" end="stop"><area w="100"/></clip></for></row>)" +
                  pieces("2 3 3 4 4 4"));
    play("a4>b1 6s");
    EXPECT_EQ(frameOf("b1"), 300);
    // A target takes pieces whose kind is the number at the end of its symbol. All three 4s may go
    // to b1 while b2 and b3 stay empty, and the animation, which had stopped at 300, starts again.
    EXPECT_EQ(play("a5..6>b1 a2..3>b4 a1>b6"), Cheered);
    EXPECT_LT(frameOf("b1"), 300);
    // Waiting a second shows that the clip stands still at frame 1 after a reset and does not play
    // on.
    play("fanhui 1s");
    EXPECT_EQ(frameOf("b1"), 1);
}

TEST_F(RuleBoards, APieceMustMatchItsShadowInKindAndTurn) {
    open(LessonNumber{2}, "game2");
    // One matched piece is enough, but it must be turned: a1 needs one a1!, and a2 on b3 needs
    // three. In the fifth case a2 on b2 spoils the pair that was right.
    expectVerdicts({{"a1>b1 a1!", Cheered},
                    {"", Refused},
                    {"a1>b1", Refused},
                    {"a2>b1 a2!", Refused},
                    {"a1>b1 a1! a2>b2", Refused},
                    {"a2>b3 a2! a2! a2!", Cheered}});
    EXPECT_EQ(play("4s jiangli"), Quiet) << "the button waits for a reset";
}

TEST_F(RuleBoards, AResetDoesNotLetASecondVerdictCutTheAnimationShort) {
    open(LessonNumber{2}, "game2");
    EXPECT_EQ(play("jiangli"), Refused);
    // fanhui makes the button ready again, but the animation from the first verdict is still
    // showing, so the press gives nothing.
    EXPECT_EQ(play("fanhui jiangli"), Quiet);
    EXPECT_EQ(play("4s jiangli"), Refused);
}

TEST_F(RuleBoards, AllTenPiecesMustLieOnTargetsOfTheirParity) {
    openBoard(LessonNumber{22}, "baobao", line("b", "1..10", 400, 140) + pieces("1..10"));
    // Targets may be shared: a10 cheers on b2, which already has a2, as both are even. Swapping a9
    // and a10 puts each on the wrong parity.
    expectVerdicts(
        {{"a1..9>b1..9 a10>b2", Cheered}, {"a1..9>b1..9", Refused}, {"a1..8>b1..8 a9>b10 a10>b9", Refused}});
}

TEST_F(RuleBoards, TheTickSnapsAndMustLieOnTheThirdAnswer) {
    openBoard(LessonNumber{3}, "baobao",
              line("a", "1..3", 400) + "<area name='gou' x='960' y='900' w='60'/>");
    // a3 stands at 960 + 180 = 1140,400, so the last drop is 40 off in both directions and still
    // has to snap.
    expectVerdicts({{"gou>a2", Refused}, {"gou>a3", Cheered}, {"", Refused}, {"gou>1180,440", Cheered}});
    EXPECT_EQ(placeOf("gou"), placeOf("a3"));
}

TEST_F(RuleBoards, MarksPileUpAndOnlyTheFirstOptionMayHaveOne) {
    openBoard(LessonNumber{17}, "baobao", line("b", "1..4", 400) + pieces("1"));
    // Each drag leaves a mark and a1 goes back to its place, so the wrong mark on b2 still counts
    // after the right one on b1.
    expectVerdicts({{"", Refused}, {"a1>b2 a1>b1", Refused}, {"a1>b1", Cheered}});
    EXPECT_EQ(placeOf("a1"), (Point{960, 950}));
}

TEST_F(RuleBoards, EachBoxMustHoldItsCount) {
    openBoard(LessonNumber{4}, "game4", line("b", "1..4", 400) + pieces("1..14"));
    const std::string allButOne = "a1..2>b1 a3..5>b2 a6..10>b3 a11..13>b4 ";
    // The counts are 2, 3, 5 and 4. The case without a14 must stay last, because the next line
    // adds a14 to the pieces it left lying.
    expectVerdicts({{allButOne + "a14>b1", Refused}, {allButOne, Refused}});
    EXPECT_EQ(play("4s a14>b4 jiangli"), Cheered) << "no reset is needed";
}

TEST_F(RuleBoards, EvenPiecesGoInTheFirstBoxAndOddOnesInTheSecond) {
    openBoard(LessonNumber{5}, "baobao", line("b", "1..2", 400) + pieces("1..7"));
    const std::string most = "a2>b1 a6>b1 a1>b2 a5>b2 a7>b2 ";
    expectVerdicts(
        {{most + "a4>b1 a3>b2", Cheered}, {most + "a3>b1 a4>b2", Refused}, {most + "a4>b1", Refused}});
}

TEST_F(RuleBoards, TaggedPiecesSortEitherWayRoundInEitherPairOfBoxes) {
    openBoard(LessonNumber{12}, "baobao", line("b", "1..2", 300) + line("c", "1..2", 600) + R"(
        <row x="960" y="950" step="80"><for each="tag" in="hy hy ly ly hf hf hy hy">
          <area name="a#" biaoji="{tag}" w="60"/></for></row>
        <button name="jiangli1" x="300" y="800" glyph="tick" fill="green"/>)");
    // The b boxes part ly (a3, a4) from the rest and the c boxes part hf (a5, a6) from the rest.
    // Which box of a pair gets which group does not matter, but a missing piece does.
    expectVerdicts({{"a1..2>b1 a5..8>b1 a3..4>b2", Cheered},
                    {"a1..2>b2 a5..8>b2 a3..4>b1", Cheered},
                    {"a1..4>b1 a7..8>b1 a5..6>b2", Refused},
                    {"a1..2>b1 a3..8>b2", Refused},
                    {"a1..2>b1 a5..8>b1 a3>b2", Refused},
                    {"a1..4>c1 a7..8>c1 a5..6>c2", Cheered},
                    {"a1..4>c2 a7..8>c2 a5..6>c1", Cheered}});
    // The cheer of the last case is still showing. The next line judges the same pieces again
    // without a reset.
    EXPECT_EQ(play("jiangli1"), Quiet);
    EXPECT_EQ(play("4s jiangli1"), Cheered);
    play("4s fanhui a1");
    EXPECT_GT(element("a1").index(), element("a8").index());
}

TEST_F(RuleBoards, BoxesSwallowPiecesAndAModeButtonStartsOver) {
    openBoard(LessonNumber{12}, "game4",
              line("c", "1..3", 300) + line("c", "4..5", 500) + line("b", "1..2", 750) + pieces("1..6") +
                  "<sound name='sond' effect='tap'/>");
    const std::string allButOne = "a4>c1 a3>c2 a5>c2 a2>c3 a6>c3 ";
    expectVerdicts(
        {{allButOne + "a1>c1", Cheered}, {allButOne + "a1>c2", Refused}, {allButOne + "a1>c4", Refused}});
    // The last case dropped a1 on c4, so a box swallows a piece even while it is hidden.
    EXPECT_FALSE(element("a1").visible);
    EXPECT_FALSE(element("c4").visible);

    EXPECT_THAT(heard("4s b2"), ElementsAre("sond"));
    EXPECT_FALSE(element("c1").visible);
    EXPECT_TRUE(element("c4").visible);
    EXPECT_EQ(play("a1>c4 jiangli"), Refused);
    EXPECT_EQ(play("b2 jiangli"), Quiet) << "the animation is still showing";
    EXPECT_TRUE(element("a1").visible);
    // b2 brings up c4 and c5, which take odd and even pieces. expectVerdicts resets first, so this
    // also shows that fanhui keeps the mode.
    expectVerdicts({{"a1>c4 a3>c4 a5>c4 a2>c5 a4>c5 a6>c5", Cheered}});
}

TEST_F(RuleBoards, StackedTilesDoNotMakeUpForAnEmptySlot) {
    open(LessonNumber{4}, "game1");
    const std::string columnC = "b10>c1 b9>c2 b8>c3 b7>c4 b6>c5 ";
    const Point duckHome = placeOf("a1");
    // a1 lies outside the columns and has no say in the verdict. In column d each tile needs its
    // own slot: two on d1 leave d2 empty, and swapping b1 and b2 is refused too.
    expectVerdicts({{columnC + "a1>500,600 b1..5>d1..5", Cheered},
                    {columnC + "b1..2>d1 b3..5>d3..5", Refused},
                    {columnC + "b1>d2 b2>d1 b3..5>d3..5", Refused}});
    EXPECT_EQ(placeOf("a1"), duckHome);
}

TEST_F(RuleBoards, LinksAndSumsMustBothBeRight) {
    openBoard(LessonNumber{10}, "game4",
              "<sum-pairs x='960' y='600' rows='8' total='10' size='70' beads='5 3 4 2'/>" +
                  line("a", "1..4", 180) + line("b", "1..4", 280) +
                  pieces("2 3 4 5 5 6 7 8 2 3 4 5 5 6 7 8", "e"));
    // Two rows of 5 + 5. The other numbers come once each way round: threes puts 3 and 7 in row 3
    // but 7 and 3 in row 4.
    const std::string fives = "e4>d1 e5>c1 e12>d2 e13>c2 ";
    const std::string threes = "e2>d3 e7>c3 e15>d4 e10>c4 ";
    const std::string rest = "e3>d5 e6>c5 e14>d6 e11>c6 e1>d7 e8>c7 e16>d8 e9>c8 ";
    // The fifth case has 3 + 7 twice the same way round. In the last one every row makes 10, but a
    // pair of fives has changed places with a 3 + 7, so rows 2 and 3 do not fit their beads.
    expectVerdicts({{fives + threes + rest + "a1=b1", Cheered},
                    {fives + threes + rest, Refused},
                    {fives + threes + rest + "a1=b1 a2=b3", Refused},
                    {"a1=b1", Refused},
                    {fives + "e2>d3 e7>c3 e10>d4 e15>c4 " + rest + "a1=b1", Refused},
                    {"e4>d1 e5>c1 e2>d2 e7>c2 e12>d3 e13>c3 e15>d4 e10>c4 " + rest + "a1=b1", Refused}});
}

TEST_F(RuleBoards, BondsMustBeTurnedRoundAndATotalMustNotBeWrong) {
    open(LessonNumber{8}, "game1");
    const std::string others =
        "a25>i1 a31>i2 a27>j1 a21>j2 a24>d1 a12>d2 a10>e1 a22>e2 a19>k1 a30>k2 a28>l1 a15>l2 "
        "a13>g1 a18>g2 a16>h1 a9>h2 a7>b1 a26>b2 a2>m1 ";
    // b3 may stay empty and a8 is right there, but a20 is refused. c1 and c2 are not
    // interchangeable, and leaving out a1 or a3 is refused as well.
    expectVerdicts({{others + "a1>m2 a23>c1 a3>c2", Cheered},
                    {others + "a1>m2 a23>c1 a3>c2 a8>b3", Cheered},
                    {others + "a1>m2 a23>c1 a3>c2 a20>b3", Refused},
                    {others + "a1>m2 a23>c2 a3>c1", Refused},
                    {others + "a1>m2 a23>c1", Refused},
                    {others + "a23>c1 a3>c2", Refused}});
    play("4s");
    EXPECT_THAT(heard("fanhui"), IsEmpty());
}

TEST_F(RuleBoards, TheEquationMustBeTrueAndMakeFive) {
    openBoard(LessonNumber{20}, "game4", line("b", "1..4", 400) + pieces("1 2 3 5 2 6 7"));
    // 2 + 1 + 2 = 5 cheers, and so does 2 + 3 = 5 with b2 empty. 1 + 2 + 3 = 6 is true but does
    // not make five. In the last case a second piece on b4 spoils the sum, although the right
    // total was laid down last.
    expectVerdicts({{"a2>b1 a1>b2 a5>b3 a4>b4", Cheered},
                    {"", Refused},
                    {"a2>b1 a3>b3 a4>b4", Cheered},
                    {"a1..3>b1..3 a6>b4", Refused},
                    {"a1..3>b1..3 a4>b4", Refused},
                    {"a2>b1 a3>b3", Refused},
                    {"a2>b1 a3>b3 a6>b4 a4>b4", Refused}});
}

TEST_F(RuleBoards, TheAuditTellsOfTurnsThatCannotBeMatched) {
    // Kinds and counts agree on both sides, so only the 45 degrees of b4 are left to object to.
    writeBoard(LessonNumber{2}, "game4",
               line("b", "1 2 1", 400) +
                   "<area name='b4' symbol='mc2' x='400' y='400' w='60' rotation='45'/>" + pieces("1 2 1 2"));
    EXPECT_THAT(faultsOf(pathOf(LessonNumber{2}, "game4")),
                Contains(HasSubstr("b4 must have a rotation of")));
}

}  // namespace
}  // namespace pond
