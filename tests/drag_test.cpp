/*
 * Plays boards of pieces and targets through scripted steps, and compares verdicts, positions,
 * frames and traces. Most tests write a small board with rows(), open it with start() and drive it
 * with play(), where "a1>b2" drags a piece, "4s" waits and a bare name is tapped. Pieces stay
 * where the steps left them, so rounds that share a board tap fanhui in between, which sends the
 * pieces home. The last test opens nothing and reads the audit's faults instead.
 */
#include "scene_test.h"

namespace pond {
namespace {

using enum Outcome;

class DragBoard : public SceneTest {
protected:
    /// A row of tiles at y 950 below a row of blanks at y 300, which start at x 400 and stand 150 apart.
    static std::string rows(std::string pieces, std::string targets, std::string prefix = "mc") {
        // Each raw string ends inside an attribute, whose closing quote begins the next one. The
        // loop counts i from 1, so the blanks stand at x 400, 550, 700 and so on.
        return R"(<for each="n" in=")" + targets +
               R"("><blank x="{250 + i * 150}" y="300" kind="{n}" prefix=")" + prefix +
               R"("/></for><tiles x="960" y="950" size="80" step="84" prefix=")" + prefix + R"(" numbers=")" +
               pieces + R"("/>)";
    }

    void start(LessonNumber lesson, std::string_view scene, const std::string& elements) {
        writeBoard(lesson, scene, elements);
        open(lesson, scene);
    }

    Point placeOf(std::string_view name) const { return element(name).pose.position; }

    /// What the judge writes at a check, without the verdict's own word.
    std::vector<std::string> tracedAfter(std::string_view steps) {
        play(steps);
        // Throws away the notices of the steps themselves, so that those of the check alone are
        // left.
        player.takeNotices();
        play("jiangli");
        std::vector<std::string> lines;
        for (const Notice& notice : player.takeNotices()) {
            if (notice.kind == Notice::Kind::Trace && notice.text != "dui" && notice.text != "cuo")
                lines.push_back(notice.text);
        }
        return lines;
    }
};

TEST_F(DragBoard, IsSolvedByOneRightPieceOnEachTargetAndNothingMore) {
    const std::pair<std::string_view, Outcome> cases[] = {
        {"a1>b1 a2>b6", Cheered},       {"a9>b1 a1>b6", Cheered}, {"a1>b1", Refused},
        {"a1>b1 a2>b1", Refused},        // Two on one target do not make up for an empty one.
        {"a1>b1 a2>b6 a9>b6", Refused},  // A surplus piece.
        {"a1>b1 a2>b6 a7>b6", Refused},  // A piece that belongs nowhere.
    };
    start(LessonNumber{15}, "game4", rows("9 9 7 6 2 3 4 5 9", "9 2 7 6 3 9"));
    for (const auto& [nines, outcome] : cases) {
        // These four pieces fill b2 to b5 rightly and leave b1 and b6, both 9, to the case. Two of
        // a1, a2 and a9 must fill them; a7 is a 4, for which there is no blank.
        play("4s fanhui a5>b2 a3>b3 a4>b4 a6>b5");
        EXPECT_EQ(play(std::string{nines} + " jiangli"), outcome) << nines;
    }
}

TEST_F(DragBoard, SnapsAndShrinksAPieceUntilReset) {
    start(LessonNumber{3}, "game1", rows("1 2 3", "1 2 3"));
    const Point home = placeOf("a1");
    // b2 stands at 550,300, so the drop is 40 off each way, about 57 in all, and still snaps.
    play("a1>590,340");
    EXPECT_EQ(placeOf("a1"), placeOf("b2"));
    // The nearest blank, b3 at 700,300, is about 360 away: the piece lies where it fell, but stays
    // shrunk.
    play("a1>900,600");
    EXPECT_LT(distance(placeOf("a1"), {900, 600}), 1);
    EXPECT_EQ(element("a1").pose.scaleX, 0.6);
    EXPECT_THAT(heard("fanhui"), ElementsAre("s_dj"));
    EXPECT_EQ(placeOf("a1"), home);
    EXPECT_EQ(element("a1").pose.scaleX, 1);
}

TEST_F(DragBoard, MayJudgeAPieceThatLiesTooFarOffToSnap) {
    const std::string kinds = "5 3 8 3 5 8 5 4 9 4 5 9";
    start(LessonNumber{8}, "game2", rows(kinds, kinds, "m"));
    // Both rows have the same kinds, so laying each piece on the blank of its own number is right.
    // This leaves a1 alone to be dragged.
    for (int n = 2; n <= 12; ++n)
        element("a" + std::to_string(n)).pose = element("b" + std::to_string(n)).pose;
    // This is 60 below b1, too far to snap here, yet near enough to count.
    play("a1>400,360");
    EXPECT_NE(placeOf("a1"), placeOf("b1"));
    EXPECT_EQ(play("jiangli"), Cheered);
}

TEST_F(DragBoard, ShownTargetsPlayAndLeaveThePieceWhereItFell) {
    start(LessonNumber{6}, "baobao", R"(
        <for each="n" in="1 5 3 4">
          <clip name="b#" symbol="mb{n}" x="{i * 300}" y="300" frames="200"><area w="150"/></clip>
        </for>
        <tiles x="960" y="950" numbers="1 3 4 5"/>)");
    play("a1>350,320");
    EXPECT_LT(distance(placeOf("a1"), {350, 320}), 1);
    EXPECT_EQ(element("b1").pose.alpha, 1);
    EXPECT_GT(frameOf("b1"), 2);
    EXPECT_EQ(frameOf("b2"), 1);
    // The tiles 3, 4 and 5 go to the clips made for those numbers, which are b3, b4 and b2.
    EXPECT_EQ(play("a2>b3 a3>b4 a4>b2 jiangli"), Cheered);
}

TEST_F(DragBoard, SuccessAloneRevealsTheResultsUntilReset) {
    start(
        LessonNumber{6}, "game4",
        rows("5 3 5 3 4 2", "5 3 4 5 3 2") + R"(<for each="n" in="1..6"><clip name="c#" frames="2"/></for>)");
    const auto shows = [&] { return std::pair{element("a6").visible, frameOf("c6")}; };
    // Ranges on both sides pair up in order: a3 goes to b4 and a4 to b5. With a6 still at home the
    // check must fail and reveal nothing.
    play("a1..2>b1..2 a3..4>b4..5 a5>b3 jiangli 4s");
    EXPECT_EQ(shows(), std::pair(true, 1));
    play("a6>b6 jiangli 4s");
    EXPECT_EQ(shows(), std::pair(false, 2));
    // A second check still finds the solution, although a6 is now hidden.
    EXPECT_EQ(play("jiangli"), Cheered);
    play("fanhui");
    EXPECT_EQ(shows(), std::pair(true, 1));
}

TEST_F(DragBoard, CountersMustFillTheirBoxesAsWell) {
    start(LessonNumber{6}, "game3", rows("2 3 4 5 6", "6 5 3 4 2") + R"(
        <row x="960" y="600" step="250"><for each="n" in="1..5"><area name="d#" w="150"/></for></row>
        <row x="960" y="840" step="60"><for each="n" in="1..20"><counter name="c#" size="56"/></for></row>)");
    const Point home = placeOf("c1");
    // Every piece is right, but the boxes hold 2, 3, 4, 6 and 5 counters. Moving c15 to d5 makes
    // them 2, 3, 4, 5 and 6, as the pieces are numbered.
    play("a1>b5 a2..3>b3..4 a4>b2 a5>b1 c1..2>d1 c3..5>d2 c6..9>d3 c10..15>d4 c16..20>d5");
    EXPECT_EQ(play("jiangli 4s"), Refused);
    EXPECT_EQ(play("c15>d5 jiangli 4s"), Cheered);
    // The boxes are still right, so the piece taken off its target is what fails.
    EXPECT_EQ(play("a1>300,700 jiangli"), Refused);
    play("fanhui");
    EXPECT_EQ(placeOf("c1"), home);
}

TEST_F(DragBoard, EachContainerMustHoldItsOwnPieces) {
    start(LessonNumber{23}, "game3", rows("1 1 2 2 3 3 4 4", "1 4 2 3 3 2 4 1") + R"(
        <row x="960" y="600" step="250"><for each="n" in="1..4"><area name="c#" w="150"/></for></row>
        <row x="960" y="840" step="60"><for each="n" in="9..18"><counter name="a{n}" size="56"/></for></row>)");
    play("a1>b1 a2>b8 a3>b3 a4>b6 a5..6>b4..5 a7>b2 a8>b7 a12>c1 a9..11>c1 a13..15>c2 a16>c3");
    // The counts are right, with two in c3 and one in c4, but a17 and a18 have changed places.
    EXPECT_EQ(play("a18>c3 a17>c4 jiangli 4s"), Refused);
    // The row is centred on 960, so c3 stands at 1085,600 and a17 lands 60 below its centre, which
    // still counts as inside.
    EXPECT_EQ(play("a17>1085,660 a18>c4 jiangli"), Cheered);
}

TEST_F(DragBoard, CuesItsClipOnResetAndAfterAWholeGuide) {
    start(LessonNumber{26}, "baobao1",
          rows("7 2 3 4 5", "5 2 3") +
              R"(<clip name="mc1" frames="20" end="stop"><label name="h1" at="10"/></clip>)");
    // Tapped twice, the guide is not played whole, so the clip has had no cue even after the wait.
    play("yindao yindao 6s");
    EXPECT_EQ(frameOf("mc1"), 1);
    play("yindao 6s");
    EXPECT_EQ(frameOf("mc1"), 20);
    // Sent back to frame 1, so that reaching 20 again can only come from the reset.
    element("mc1").timeline.gotoAndStop(1);
    play("fanhui");
    EXPECT_EQ(frameOf("mc1"), 20);
}

TEST_F(DragBoard, GoingBackReplaysTheFilm) {
    writeFile(sceneFile(pathOf(LessonNumber{25}, "game1")), R"(
        <scene backdrop="farm" frames="949">
          <sound name="s_g">Watch.</sound><sound name="s_g1">Watch.</sound>
          <controls has="back yindao fanhui"/>
        </scene>)");
    start(LessonNumber{25}, "game2", rows("1 1 3 4 2 2 2 2 3 4 5 5", "2 1 3 4 1 5 3 2 5 2 2 4"));
    play("4s _prev");
    EXPECT_EQ(top().name(), "game1");
    EXPECT_TRUE(top().timeline().playing());
    // So early a frame out of 949 means that the film runs from its start, not that it rests at
    // its end.
    EXPECT_LT(top().timeline().currentFrame(), 60);
}

TEST_F(DragBoard, TracesPairsUpToTheFirstWrongOne) {
    start(LessonNumber{20}, "game2", rows("5 10 6 12 1 8", "5 10 6 12 1 8"));
    EXPECT_THAT(tracedAfter("a1>b1 a2>b3 a4>b4"), ElementsAre("bb", "cc", "false false false false false"));
    start(LessonNumber{28}, "game1", rows("1 2 3 4 5 6", "1 2 3 4 5 6"));
    // The wrong pair, 2 3, is still written. The right one after it, a4 on b4, is not.
    EXPECT_THAT(tracedAfter("fanhui a1>b1 a2>b3 a4>b4"), ElementsAre("1 1", "2 3"));
}

TEST_F(DragBoard, TracesEachRightBoxOfLoosePiecesUpToTheFirstWrongOne) {
    open(LessonNumber{23}, "game3");
    EXPECT_THAT(tracedAfter("a9..12>c1 a13..15>c2 a16..17>c3 a18>c4"), ElementsAre("1", "2", "3", "4"));
    play("fanhui");
    // With a18 in it c3 is wrong, and here the wrong one is not written itself.
    EXPECT_THAT(tracedAfter("a9..12>c1 a13..15>c2 a16..18>c3"), ElementsAre("1", "2"));
}

TEST_F(DragBoard, AuditNamesWhatIsUnfair) {
    const std::string blanks = R"(<sentence x="900" y="300" of="?1 ?2 ?3" step="200"/>)";
    const std::string tiles = R"(<tiles x="900" y="900" numbers="1 2 3"/>)";
    // What is written later lies above, so tiles before blanks puts the blanks on top. The next
    // two cases crowd the board: tiles only 40 below the blanks, then blanks 60 apart instead of
    // 200.
    const std::pair<std::string, std::string> cases[] = {
        {rows("1 3 2", "1 2 3"), "a2 must have the symbol mc2"},
        {tiles + blanks, "b1 lies above the pieces"},
        {blanks + R"(<tiles x="900" y="340" numbers="1 2 3"/>)", "a2 touches b2 from its home"},
        {R"(<sentence x="900" y="300" of="?1 ?2 ?3" step="60"/>)" + tiles, "b1 also touches b2"},
        {blanks + R"(<tiles x="900" y="900" numbers="1 2 3" scale="0.9"/>)", "a1 must start at scale 1"},
    };
    for (const auto& [elements, fault] : cases) {
        writeBoard(LessonNumber{3}, "game1", elements);
        EXPECT_THAT(faultsOf(pathOf(LessonNumber{3}, "game1")), Contains(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace pond
