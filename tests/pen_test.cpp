/*
 * Plays scenes that have a pen through strings of steps, and checks what it colours, what it
 * draws, where it comes to rest and how the board is judged. The helper functions build board
 * markup, which a test hands to openBoard with the lesson and scene it is to run as, so the same
 * markup can meet different rules. Steps run in order and state carries over from one play call to
 * the next: a held pen, a chosen colour and earlier marks all matter to later lines. The last test
 * plays nothing and reads the faults that the audit reports for a board.
 */
#include "scene_test.h"

namespace pond {
namespace {

// Where the pen from pen() rests: 65 left of and 65 below its tray at 1600, 950. Moving that tray
// means changing this too.
constexpr Point penStart{1535, 1015};
// The loop reads {pens}, so a board that uses this also needs a let that lists the names. i counts
// from 1: the first pen rests at 1210 + 150 = 1360, the second at 1510. A string_view has to be
// wrapped in std::string before + can join it to other markup.
constexpr std::string_view twoPens = R"(<pen-tray x="1500" y="950" pens="2"/>
    <for each="name" in="{pens}"><pen name="{name}" x="{1210 + i * 150}" y="1015" colours="red*13"/></for>)";

// Fifteen slots, nine to a row: k = 1..9 become d1..d9 and k = 10..15 become c1..c6. The tiles are
// b1..b15, of which b13 to b15 are the nines.
const std::string houses = R"(<grid x="960" y="400" cols="9" dx="150"><for each="k" in="1..15">
      <area name="{k > 9 ? 'c' : 'd'}#" symbol="mc9" w="80"/></for></grid>
    <tiles x="960" y="700" group="b" size="60" numbers="2 3 2 3 4 5 6 4 5 6 7 7 9 9 9"/>)";
// Fills d1..d6 with 2 3 4 5 6 7 and c1..c6 with 7 6 5 4 3 2, so that slots of the same number add
// up to 9: b1 on d1 is 2 and b12 on c1 is 7.
const std::string rows = "b1..2>d1..2 b5..7>d3..5 b11>d6 b12>c1 b10>c2 b9>c3 b8>c4 b4>c5 b3>c6";

std::string pen(const std::string& name = "pen") {
    return R"(<pen-in-tray x="1600" y="950" colours="red*13" pen=")" + name + R"("/>)";
}

/// Swatches, and a region for each word of `rights`: the number of its right colour.
std::string colouring(const std::string& swatches, int colours, const std::string& regions,
                      const std::string& rights, const std::string& start = "") {
    std::string paints;
    // Counting from 11 keeps the number at two digits, and so the colour at six, up to k = 89.
    for (int k = 1; k <= colours; ++k) paints += " #0000" + std::to_string(10 + k);
    // A word k in rights becomes the same text as paint k, so 3 asks for #000013, and a word above
    // colours asks for a paint that does not exist. substr(1) drops the leading space; it throws
    // if colours is 0, because paints is then empty.
    return "<let swatches='" + swatches + "' regions='" + regions + "' rights='" + rights + "' start='" +
           start + "' paints='" + paints.substr(1) + R"('/>
        <palette x="800" y="980" size="60" group="{swatches}" colours="{paints}"/>
        <grid x="960" y="260" cols="16" dx="70"><for each="k" in="{rights}">
          <region name="{regions}#" colours="{paints}" right="#0000{10 + k}" start="{start}"><rect w="60" h="60" fill="{paint}"/></region>
        </for></grid>)";
}

std::string matching(const std::string& pieces, const std::string& targets) {
    // Steps call the blanks b1, b2 and so on and the tiles a1, a2, in list order. With pieces 3 4
    // 5 6 and targets 4 5 6 3, a1 belongs on b4 and a2 on b1.
    return R"(<row x="960" y="520" step="160"><for each="k" in=")" + targets +
           R"("><blank kind="{k}" size="80"/></for></row><tiles x="960" y="720" size="60" numbers=")" +
           pieces + R"("/>)";
}

class PenTest : public SceneTest {
protected:
    Point placeOf(std::string_view name) const { return element(name).pose.position; }
    std::vector<Segment> strokes() const { return segmentsOf(top()); }
    // Needs at least one stroke: with none, size() - 1 wraps round to a huge index and at()
    // throws.
    std::uint32_t lastInk() const { return strokes().at(strokes().size() - 1).colour.rgb; }
};

TEST_F(PenTest, OnlyAHeldPenFollowsAndColours) {
    open(LessonNumber{3}, "game2");
    const Point start = placeOf("pen1");
    play("kuang a2 b1");
    EXPECT_EQ(frameOf("b1"), 1);
    play("pen1 b1 500,700");
    EXPECT_EQ(frameOf("b1"), 2);
    EXPECT_EQ(frameOf("pen1"), 1) << "the colour was chosen while the pen rested";
    EXPECT_EQ(placeOf("pen1"), (Point{500, 700}));
    EXPECT_FALSE(player.pointOf(element("pen1"))) << "a held pen takes no presses";
    // fanhui clears b1 but leaves the pen in hand with its new colour, so b2 still turns to 3.
    // After kuang the pen is down and b3 stays at 1.
    play("a3 fanhui b2 kuang b3");
    EXPECT_THAT((std::array{frameOf("pen1"), frameOf("b1"), frameOf("b2"), frameOf("b3")}),
                ElementsAre(3, 1, 3, 1));
    EXPECT_EQ(placeOf("pen1"), start);
}

TEST_F(PenTest, APenThatStaysLiesOnItsTrayAndResetWipesOnlyItsLook) {
    openBoard(LessonNumber{7}, "baobao1", colouring("a", 3, "b", "1*48") + pen());
    // The press at 1690,950 lands on the tray and lays the pen down at that very point, not at its
    // start. b1 is pressed after fanhui and still turns to 3, so the colour outlives the reset
    // although the pen shows frame 1 again.
    play("pen a3 fanhui b1 1690,950");
    EXPECT_THAT((std::array{frameOf("pen"), frameOf("b1")}), ElementsAre(1, 3));
    EXPECT_EQ(placeOf("pen"), (Point{1690, 950}));
    play("pen b2 kuang b3");
    EXPECT_THAT((std::array{frameOf("b2"), frameOf("b3")}), ElementsAre(3, 1));
}

TEST_F(PenTest, ABoardWithoutACheckButtonCheersOnceAllIsColoured) {
    openBoard(LessonNumber{18}, "baobao", colouring("a", 7, "b", "1*3", "white") + pen());
    // The first pass over b1..3 comes before any swatch is chosen and paints nothing. After a1
    // only two of the three are coloured, so b3 is still missing.
    EXPECT_EQ(play("pen b1..3 a1 b1..2"), Outcome::Quiet);
    EXPECT_EQ(play("b3"), Outcome::Cheered);
    EXPECT_EQ(play("b3"), Outcome::Quiet) << "the first animation still shows";
    // The start colour takes frame 1, which moves paint 1 to frame 2.
    EXPECT_THAT(traced("b3"), ElementsAre("2 2 2", "dui"));
    // Once the animation is over, one press on a region that is already right is enough for
    // another cheer.
    EXPECT_EQ(play("4s kuang b1"), Outcome::Cheered);
}

TEST_F(PenTest, MarksAreJudgedByLabelAndWinTheReward) {
    // Only a1 and a2 need red. For a3..a9 the right colour is the white they begin with, so
    // marking a3 spoils the board.
    openBoard(LessonNumber{11}, "baobao",
              R"(<row x="960" y="300" step="100"><for each="k" in="1..9">
          <region name="a#" colours="white red" right="{k > 2 ? 'white' : 'red'}"><area w="80"/></region></for></row>
        <clip name="xiang" frames="2"/>)" +
                  pen());
    EXPECT_EQ(play("pen a1..3 jiangli 4s"), Outcome::Refused);
    EXPECT_EQ(frameOf("xiang"), 1);
    EXPECT_EQ(play("jiangli"), Outcome::Quiet);
    // There is no pen step because the reset leaves the pen in hand. The second press on a1 must
    // not take its mark away, or the board would be refused.
    EXPECT_EQ(play("fanhui a1 a1 a2 jiangli 4s"), Outcome::Cheered);
    EXPECT_EQ(frameOf("xiang"), 2);
    play("fanhui");
    EXPECT_EQ(frameOf("xiang"), 1);
}

TEST_F(PenTest, JudgesNeedEveryPartOfTheBoard) {
    const std::string hiddenMarks = R"(<tiles x="960" y="300" numbers="1..8"/>)";
    // Each press moves a region one colour on. Two presses go from white through red to blue, the
    // right one, and a third on c2 goes on to green.
    const std::string counters = matching("3 4 5 6", "4 5 6 3") + R"(<row x="960" y="300" step="100">
        <for each="k" in="1..4"><region name="c#" colours="white red blue green" right="blue"><area w="80"/></region></for></row>)";
    const std::string flowers = colouring("se", 6, "c", "1*10") + matching("1 2 3 4", "3 2 4 1");
    // All ten regions of flowers ask for paint 1, yet these steps never use se1 and still cheer:
    // this scene goes by its own colours, not by the right attribute.
    const std::string petals =
        "a1>b4 a2>b2 a3>b1 a4>b3 pen se6 c1 c7 se2 c2 se4 c3 c6 c10 se5 c4 c9 se3 c5 c8";
    // The spoiler a5>b5 keeps every kind matched, but b5 then has two pieces and b7 none.
    const std::string balloons =
        colouring("se", 3, "c", "2*8") + matching("1 1 2 2 2 3 3 4", "1 1 4 3 2 2 2 3");
    const struct {
        LessonNumber lesson;
        std::string scene, board, right, spoiler;
    } cases[] = {
        {LessonNumber{14}, "baobao", hiddenMarks, "pen a1..3", "a8"},
        {LessonNumber{6}, "game1", counters, "a1>b4 a2..4>b1..3 pen c1..4 c1..4", "c2"},
        {LessonNumber{6}, "game1", counters, "a1>b4 a2..4>b1..3 pen c1..4 c1..4", "a1>300,800"},
        {LessonNumber{26}, "game3", flowers, petals, "se5 c10"},
        {LessonNumber{26}, "game4", balloons, "a1..2>b1..2 a8>b3 a6>b4 a3..5>b5..7 a7>b8 pen se2 c1..8",
         "a5>b5"},
        {LessonNumber{7}, "game3", houses, rows + " b14>d9", "b14>300,900"},
        {LessonNumber{7}, "game3", houses, rows + " b14>d9", "b3>300,900"},
    };
    for (const auto& [lesson, scene, board, right, spoiler] : cases) {
        SCOPED_TRACE(right + " / " + spoiler);
        openBoard(lesson, scene, board + pen());
        EXPECT_EQ(play(right + " jiangli 4s fanhui"), Outcome::Cheered);
        // The reset in the line above must have emptied the board, or this would cheer again.
        // kuang puts the pen down, so that the pen step in the next round can pick it up.
        EXPECT_EQ(play("jiangli 4s fanhui kuang"), Outcome::Refused);
        EXPECT_EQ(play(right + " " + spoiler + " jiangli"), Outcome::Refused);
    }
}

TEST_F(PenTest, TheSumJudgeTracesRowsColumnsAndNines) {
    // rows sets three flags and still gets cuo, because the fourth needs a nine, as b13 on d7
    // shows. The last case swaps b1 and b12: the first pair still makes 7 + 2 = 9, but only the
    // first flag stays true.
    const std::pair<std::string, std::string> cases[] = {
        {rows, "true true true false"},
        {"b13>d7 b11>d6", "false false false true"},
        {rows + " b3>300,900", "false true false false"},
        {rows + " b1>300,900 b12>d1 b1>c1", "true false false false"},
    };
    openBoard(LessonNumber{7}, "game3", houses + pen());
    // The board is opened only once, so each case ends with a reset to leave it empty for the
    // next.
    for (const auto& [steps, flags] : cases)
        EXPECT_THAT(traced(steps + " jiangli 4s fanhui"), ElementsAre(flags, "cuo")) << steps;
}

TEST_F(PenTest, StrokesNeedAColourAndAreGoneAfterTheSuccessor) {
    writeBoard(LessonNumber{19}, "game3",
               R"(<sound name="s_g4">Its row names the guide that would be the next game's.</sound>)");
    open(LessonNumber{19}, "game2");
    const Point start = placeOf("pen");
    play("pen 700,400>900,400 a3");
    // The drag above came before a colour was chosen. Now the pen has one, but the pointer moves
    // without a press, which must not draw either.
    player.stage().move({800, 500});
    EXPECT_THAT(strokes(), IsEmpty());
    play("700,400>900,400");
    EXPECT_EQ(strokes().front().from, (Point{700, 400}));
    EXPECT_EQ(lastInk(), 0x0000FFu);
    EXPECT_EQ(frameOf("pen"), 4);
    play("_next 700,400>900,400");
    EXPECT_FALSE(player.pointOf(element("pen"))) << "the successor covers a raised pen";
    play("_prev");
    EXPECT_THAT(strokes(), IsEmpty());
    EXPECT_EQ(placeOf("pen"), start);
}

TEST_F(PenTest, ScribblesLieUnderThePenAndNextLeavesThePieces) {
    openBoard(LessonNumber{9}, "game1", matching("6 6 1 4 3", "6 6 1 4 3") + pen());
    EXPECT_EQ(play("pen a1..5>b1..5 jiangli 4s"), Outcome::Cheered);
    EXPECT_THAT(strokes(), Not(IsEmpty()));
    const auto& layers = top().root().children();
    EXPECT_TRUE(std::holds_alternative<Lines>(*layers[element("pen").index() - 2]->drawing));
    // Taken before _next, because top() is the successor afterwards. The old scene stays alive
    // beneath it and can still be read.
    const Scene& board = top();
    play("_next");
    EXPECT_THAT(segmentsOf(board), IsEmpty());
    EXPECT_EQ(board.root().find("a1")->pose.position, board.root().find("b1")->pose.position);
}

TEST_F(PenTest, OfTwoPensTheLastDrawsAndTheOtherGoesHomeOrStays) {
    const struct {
        LessonNumber lesson;
        std::string first, second;
        // Where the first pen is once the second has been picked up: in lesson 8 it stays where
        // its stroke ended, in lesson 23 it is back at its start.
        Point left;
    } cases[] = {{LessonNumber{8}, "a1", "a2", {900, 400}}, {LessonNumber{23}, "pen1", "pen2", {1360, 1015}}};
    for (const auto& [lesson, first, second, left] : cases) {
        openBoard(lesson, "game4", "<let pens='" + first + " " + second + "'/>" + std::string{twoPens});
        play(first + " 700,400>900,400");
        EXPECT_EQ(lastInk(), 0xFF0000u);
        play(second + " fanhui 700,600>900,600");
        EXPECT_EQ(lastInk(), 0x00CCFFu);
        EXPECT_EQ(placeOf(first), left);
        play("kuang");
        EXPECT_EQ(placeOf(first), (Point{1360, 1015}));
    }
}

TEST_F(PenTest, OnePenColoursTheOtherDrawsAndEitherTrayHushes) {
    openBoard(LessonNumber{18}, "game1",
              colouring("a", 13, "b", "1*12") +
                  R"(<pen-tray name="kuang2" x="400" y="700"/><let pens="pen1 pen2"/>)" +
                  std::string{twoPens});
    play("pen1 a2 b1 700,500>900,500");
    EXPECT_THAT(strokes(), IsEmpty());
    // pen1 coloured b1 and drew nothing; pen2 must do the reverse, so b2 stays at 1. kuang2 comes
    // after yindao because the second tray has to silence s_g1 too.
    play("pen2 b2 700,500>900,500 yindao kuang2");
    EXPECT_THAT((std::array{frameOf("b1"), frameOf("b2")}), ElementsAre(2, 1));
    EXPECT_THAT(strokes(), Not(IsEmpty()));
    EXPECT_THAT(sounding(), Not(Contains("s_g1")));
    play("_next");
    EXPECT_EQ(frameOf("b1"), 1);
}

TEST_F(PenTest, UnjudgedPiecesSnapAndResetSendsThemHome) {
    openBoard(LessonNumber{18}, "game4", colouring("c", 5, "d", "1*21") + matching("1..13", "1..13") + pen());
    const Point home = placeOf("a1");
    // Thirteen targets are centred on 960, so b7 stands at 960,520 and a drop ten off each way
    // snaps to it. a1 is a 1 and b7 a 7: the snap asks for no match.
    play("pen c2 d1 a1>970,530");
    EXPECT_EQ(placeOf("a1"), placeOf("b7"));
    EXPECT_THAT(heard("fanhui"), ElementsAre("s_dj"));
    EXPECT_EQ(placeOf("a1"), home);
    EXPECT_EQ(frameOf("d1"), 1);
}

TEST_F(PenTest, OneTraceCardOpensAtATimeAndClosingWipesIt) {
    openBoard(LessonNumber{18},
              "renzhi2", R"(<grid x="960" y="400" cols="6" dx="250"><for each="k" in="1..12">
          <clip name="a#"><area name="mc" w="150"/><area name="_close" x="60" y="-60" w="40"/></clip>
        </for></grid>)" + pen());
    const Point home = placeOf("a1");
    play("pen 900,800>1000,800");
    EXPECT_THAT(strokes(), IsEmpty());
    // a6 is pressed while a1 is open and must stay at its normal size.
    play("a1.mc a6.mc 900,500>1000,500");
    // mc is 150 wide, so half of it at three times the size is 225: the open card is centred on
    // 960.
    EXPECT_EQ(element("a1").bounds().left, 960 - 225);
    EXPECT_EQ(element("a6").pose.scaleX, 1);
    EXPECT_EQ(element("a1").index() + 1, element("pen").index());
    EXPECT_THAT(strokes(), Not(IsEmpty()));
    play("a1._close");
    EXPECT_THAT(strokes(), IsEmpty());
    EXPECT_EQ(placeOf("a1"), home);
    // A reset closes the open card and, unlike the one in lesson 7, also sends the held pen home.
    play("a6.mc fanhui");
    EXPECT_FALSE(element("a6._close").visible);
    EXPECT_EQ(placeOf("pen"), penStart);
}

TEST_F(PenTest, TheDotPathRunsFromTheFirstDotToTheLastOnceUntilReset) {
    openBoard(LessonNumber{17}, "game2",
              R"(<tiles x="960" y="500" numbers="1..50" cols="10" size="60"/>)" + pen());
    // a1 is pressed before the pen is held, and neither a50 nor a7 may begin a path.
    play("a1 pen a50 a7");
    EXPECT_THAT(strokes(), IsEmpty());
    play("a1 a30 a2 a50 a9");
    // The press on a1 adds a segment of its own; a1 to a30, a30 to a2 and a2 to a50 make four. a50
    // ends the path, so a9 glows but adds no line. The assertion stops the test before the
    // indexing below could run past the end.
    ASSERT_EQ(strokes().size(), 4u);
    EXPECT_EQ(strokes()[2].from, placeOf("a30"));
    EXPECT_EQ(strokes()[2].to, placeOf("a2"));
    EXPECT_TRUE(element("a9").glow && !element("a50").glow);
    EXPECT_FALSE(player.pointOf(element("a1")));
    play("fanhui a1 pen a1");
    EXPECT_EQ(strokes().size(), 1u);
}

TEST_F(PenTest, NextPutsTheDotPathsPenDirectlyBelowItsLines) {
    for (const std::string steps : {"_next", "pen _next"}) {
        openBoard(LessonNumber{17}, "game2",
                  R"(<tiles x="960" y="500" numbers="1..50" cols="10" size="60"/>)" + pen());
        const Element& board = top().root();
        play(steps);
        const Element& above = *board.children().at(board.find("pen")->index() + 1);
        // get_if gives null for a null drawing, so an element without one fails the check instead
        // of crashing.
        EXPECT_TRUE(std::get_if<Lines>(above.drawing.get())) << steps;
    }
}

TEST_F(PenTest, TheAuditNamesWhatMakesABoardUnfair) {
    const std::string sixRegions = colouring("a", 5, "b", "2*6");
    // Why each fails, from the top: an untouched region already shows paint 1; paint 6 is not
    // among five; dui at frame 4 still holds at frame 5; the added board element lies over the
    // regions; a pen written before the regions lies below them.
    const std::pair<std::string, std::string> cases[] = {
        {colouring("a", 5, "b", "1*7") + pen("pen1"), "the untouched board passes"},
        {colouring("a", 5, "b", "2*6 6") + pen("pen1"), "b7 needs the label \"dui\""},
        {sixRegions +
             R"(<clip name="b7" x="500" y="500" frames="5"><area w="90"/><label name="dui" at="4"/></clip>)" +
             pen("pen1"),
         "frame 5 of b7 passes too"},
        {colouring("a", 5, "b", "2*7") + R"(<board/>)" + pen("pen1"), "no press reaches b1"},
        {pen("pen1") + colouring("a", 5, "b", "2*7"), "pen1 would slip under"},
        {colouring("a", 5, "b", "2*7") +
             R"(<area name="kuang" x="560" y="640" w="90"/><pen name="pen1" x="500" y="700" colours="red*5"/>)",
         "no press reaches kuang"},
    };
    for (const auto& [board, fault] : cases) {
        writeBoard(LessonNumber{3}, "game2", board);
        EXPECT_THAT(faultsOf(pathOf(LessonNumber{3}, "game2")), Contains(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace pond
