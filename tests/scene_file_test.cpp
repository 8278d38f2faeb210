// The scene format: what a file comes to on the stage, and what becomes of a bad one.
#include "content/markup/expression.h"
#include "scene_test.h"

namespace pond {
namespace {

// Tests hand their markup to show(), which plays it as the launcher scene, then move the clock and
// compare the pieces on the stage with figures worked out by hand.
class SceneFile : public SceneTest {
protected:
    /// The launcher binds to nothing, so it can stand for any content. It stays in sight, for the home scene
    /// shows nothing and its picker does not load.
    void show(const std::string& elements) {
        writeFile("main.xml",
                  "<scene><sound name='s_dj' effect='click'/><area name='a1' w='1'/><area name='a2' "
                  "w='1'/><area name='back' w='1'/>"
                  "</scene>");
        // An empty file is malformed XML, so menu1 cannot open and the launcher stays on top past
        // its two seconds. Tests that wait longer than that depend on it.
        writeFile("menu1.xml", "");
        writeFile("qidong.xml", "<scene>" + elements + "</scene>");
        // The faults are gathered only when the opening throws. An ASSERT leaves just this helper,
        // so after a failure the calling test still runs on.
        ASSERT_NO_THROW(player.open("qidong")) << testing::PrintToString(faultsOf("qidong"));
    }

    Point at(std::string_view name) const { return referencePointOf(element(name)); }
};

// The distance is a straight line and must be under half a unit. Multiplying by 1.0 lets tests
// pass whole numbers, which the braces of Point would otherwise refuse as a narrowing conversion.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return distance(arg, Point{1.0 * x, 1.0 * y}) < 0.5;
}

TEST(Expression, WorksOutWhatIsInBraces) {
    Variables variables;
    variables.set("n", "0");
    // Written out, this is duck duck 3 4 5. That makes the count 5, and since places count from 1,
    // list[4] is 4 and the value 5 stands at place 5.
    variables.set("list", "duck*2 3..5");
    // Subtraction groups from the left, and a remainder takes the sign of its divisor, so -1 % 3
    // is 2. The text "0" counts as false, so both uses of list[n] give way to the other side. A
    // comma splits a list before spaces do, so '1 2, 3 4'[2] is "3 4". Half of FF is 127.5, which
    // rounds up to 80 in hexadecimal.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3 - -1}/{(1 + 2) / 4}", "8/0.75"},
        {"{10 - 3 - 2} {-1 % 3}", "5 2"},
        {"{count(list)} {list[2]} {list[4]} {place(list, 5)}", "5 duck 4 5"},
        {"{n > 0 ? list[n] : 'none'}", "none"},
        {"{n and list[n]} {n or 'else'} {not n}", "0 else 1"},
        {"{'1 2, 3 4'[2][1]}", "3"},
        {"{mix('#000000', '#FF8000', 0.5)}", "#804000"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(interpolate(text, variables), value) << text;
}

TEST_F(SceneFile, ALongTextKeepsAllItsLetters) {
    show(R"(<text name="short" size="40">mmmm</text><text name="long" size="40">)" + std::string(40, 'm') +
         "</text>");
    // Forty letters stand against four, so a text that was cut or squeezed to a width limit would
    // fall short of ten times the short one.
    EXPECT_GT(element("long").bounds().width(), 10 * element("short").bounds().width());
}

TEST_F(SceneFile, PiecesWrittenInsidePartsAndLayoutsAreDirectElementsNumberedAsWritten) {
    // With three eggs the order comes to 3 1 2: the first place of the row holds the third tile,
    // the second place the first tile and the last place the second. The names still follow the
    // order of writing, so a1 is the tile with n 7.
    show(R"(<part tag="nest" eggs="?"><row step="100" order="{eggs} 1..{eggs - 1}"><children/></row></part>
            <nest x="500" y="300" scale="2" eggs="3">
              <for each="n" in="7 8 9"><tile name="a#" n="{n}" y="{i}"/></for>
            </nest>)");
    // The places of the row lie at -100, 0 and 100 and the nest doubles them, so the third tile
    // stands at 500 - 200 = 300. Its y is 300 + 2 * 3 = 306. The pose holds these stage figures
    // itself because no nest or row remains as a parent.
    EXPECT_THAT(element("a3").pose.position, IsNear(300, 306));
    EXPECT_THAT(element("a1").pose.position, IsNear(500, 302));
    EXPECT_EQ(element("a2").symbol, "mc8");
    // The centre is 500 + 200 = 700 across and 300 + 2 * 2 = 304 down, and the doubled tile
    // reaches 120 to each side.
    EXPECT_EQ(element("a2").bounds(), (Box{580, 184, 820, 424}));
}

TEST_F(SceneFile, OutlinesFollowTheirPathDataAndMasksCutThem) {
    // Both arcs run from (100,100) to (150,150) around (150,100). The first takes the long way,
    // over the top and the right, and so fills the box from 100,50 to 200,150. The second takes
    // the short way, and its line then goes on to (160,155). It also leaves out the spaces and
    // commas that path data can do without.
    show(R"(<path name="big" d="M100,100 a50,50 0 1 1 50,50 z"/>
            <path name="small" d="m100 100A50 50 0 0 0 150 150h10v5Z"/>
            <group name="cut"><circle r="100"/><mask><rect x="100" w="200" h="50"/></mask></group>)");
    EXPECT_THAT(element("big").bounds().centre(), IsNear(150, 100));
    EXPECT_THAT(element("small").bounds().centre(), IsNear(130, 127.5));
    // The rectangle is centred on its x, so it spans 0 to 200 across and -25 to 25 down. The
    // circle ends at 100, which leaves 0 to 100 and a centre of 50.
    EXPECT_THAT(element("cut").bounds().centre(), IsNear(50, 0));
}

TEST_F(SceneFile, TweensAndFrameRangesFollowTheClip) {
    show(R"(<clip plays="yes">
              <area name="ball" x="100" y="500" w="10">
                <to at="1s" for="1s" x="300" hop="80" ease="linear"/><to for="1s" dy="-100"/>
              </area>
              <clip name="late" on="2s.." plays="yes" frames="600"><area w="10"/></clip>
            </clip>)");
    player.wait(1s);
    EXPECT_THAT(at("ball"), IsNear(100, 500));
    player.wait(500ms);
    // Halfway through the first tween x is halfway from 100 to 300, and the hop is at its top, 80
    // above 500.
    EXPECT_THAT(at("ball"), IsNear(200, 420));
    EXPECT_FALSE(element("late").showing());
    player.wait(2500ms);
    // The second tween gives no start of its own and follows the first, from 2s to 3s. By now, at
    // 4s, both are done.
    EXPECT_THAT(at("ball"), IsNear(300, 400));
    // The inner clip starts when it comes on at 2s, so it has played 2s of 60 frames each, counted
    // from frame 1.
    EXPECT_EQ(frameOf("late"), 121);
}

TEST_F(SceneFile, AClipStopsLoopsOrRewindsAsItSays) {
    show(R"(<clip name="stops" frames="10"/> <clip name="loops" frames="10" plays="yes" end="loop"/>
            <clip name="rewinds" frames="10" end="rewind"/>
            <clip name="parts" frames="30"><stop at="9"/><label name="f2" at="10"/><jump at="20" to="1"/></clip>)");
    for (const char* name : {"stops", "rewinds", "parts"}) element(name).timeline.gotoAndPlay(2);
    // This is 63 ticks. The looping clip has moved 63 frames on from frame 1, and six full rounds
    // of ten leave 3, so it shows frame 4.
    player.wait(1050ms);
    EXPECT_THAT((std::array{frameOf("stops"), frameOf("loops"), frameOf("rewinds"), frameOf("parts")}),
                ElementsAre(10, 4, 1, 9));
    element("parts").timeline.gotoAndPlay("f2");
    player.wait(100ms);
    EXPECT_EQ(element("parts").timeline.currentLabel(), "f2");
    // The jump at frame 20 also halts the clip. If it played on from frame 1 it would be at the
    // stop on frame 9 by now.
    player.wait(1s);
    EXPECT_EQ(frameOf("parts"), 1);
}

TEST_F(SceneFile, AClipMayPlayEachTimeItIsShown) {
    show(
        R"(<group name="b1"><clip name="act" plays="shown" frames="30"><sound>Here I am.</sound></clip></group>)");
    element("b1").setVisible(false);
    element("b1").setVisible(true);
    // These 36 ticks are more than the 29 that lead from frame 1 to frame 30, where the clip stays
    // while its line is still sounding. A sound written without a name is called line1 here.
    player.wait(600ms);
    EXPECT_EQ(frameOf("b1.act"), 30);
    EXPECT_THAT(sounding(), ElementsAre("line1"));
    // Hiding the group sends the clip inside it back to its first frame and cuts its line, so the
    // next showing begins afresh.
    element("b1").setVisible(false);
    EXPECT_EQ(frameOf("b1.act"), 1);
    EXPECT_THAT(sounding(), IsEmpty());
}

TEST_F(SceneFile, AStoryKeepsInStepWithItsRecording) {
    // The words are borrowed from a real scene because the test needs a recording with known
    // sentence starts. The sound is copied, for show() opens another scene before the starts are
    // used.
    player.open("Menu4/lession1/caidan");
    const Sound intro = top().sounds().at("s_bt");
    ASSERT_GE(intro.sentenceStarts.size(), 2U);
    show("<sound name='s_qj'>" + intro.text + "</sound><story><area name='cue' w='9' on='#2..'/></story>");
    // The recording begins one second after the opening, and '#2..' means from its second sentence
    // on. The two checks lie 30ms to either side of that moment, a little under two frames each.
    player.wait(1s + intro.sentenceStarts[1] - 30ms);
    EXPECT_FALSE(element("cue").showing());
    player.wait(60ms);
    EXPECT_TRUE(element("cue").showing());
}

TEST_F(SceneFile, ClipsDoNotTalkOverEachOtherAndFallSilentWhenSentBack) {
    show(R"(<clip name="one"><sound name="first" at="2">A long first line.</sound></clip>
            <clip name="two"><sound name="second" at="2">A long second line.</sound></clip>)");
    element("one").timeline.gotoAndPlay(2);
    element("two").timeline.gotoAndPlay(2);
    EXPECT_THAT(sounding(), ElementsAre("second"));
    // Frame 1 lies before the frame that starts the line, so going back there has to silence it.
    element("two").timeline.gotoAndStop(1);
    EXPECT_THAT(sounding(), IsEmpty());
}

TEST_F(SceneFile, ABadFileIsNamedByTheCheckAndLeavesItsOpenerUsable) {
    const auto scene = [](const std::string& inside) { return "<scene>\n" + inside + "\n</scene>"; };
    // Some limits need more than one cause to show. Lists of 999 are allowed, but one inside
    // another makes 998001 rounds, which is too large a scene. In the same way 999 circles can be
    // held, but not painted when all are dashed. A fault met inside a kit part is told at the line
    // that uses the part.
    const std::pair<std::string, const char*> cases[] = {
        {"", "1: malformed XML"},
        {"<scene>\n<card w='1", "2: malformed XML"},
        {"<html/>", "1: the top element must be <scene>"},
        {scene("<sound name='s_bt'>Hello.</sound>"), "1: there is no sound \"s_mb\""},
        {scene("<wibble/>"), "2: there is no element or part <wibble>"},
        {scene("<circle r='1' colour='red'/>"), "2: <circle> has no attribute \"colour\""},
        {scene("<card w='wide' h='1'/>"), "2: \"wide\" is not a usable number (kit/frame.xml"},
        {scene("<circle r='1e30'/>"), "2: \"1e30\" is not a usable number"},
        {scene("<circle r='{1 / 0}'/>"), "2: a number is out of all range"},
        {scene("<circle r='{" + std::string(5000, '(') + "}'/>"), "2: the expression is nested too deeply"},
        {scene("<part tag='me'><me/></part><me/>"), "2: parts are nested too deeply"},
        {scene("<use kit='lessons/../../main'/>"), "is not the name of a kit file"},
        {scene("<pic of='../../etc/passwd' size='9'/>"), "is not the name of a picture"},
        {scene("<for each='a' in='1..999999'/>"), "2: the list is too long"},
        {scene("<for each='a' in='1..999'><for each='b' in='1..999'/></for>"), "2: the scene is too large"},
        {scene("<for each='a' in='1..999'><circle r='400' stroke='red' dash='1 1'/></for>"),
         "too much to paint"},
        {scene("<clip frames='99999s'/>"), "2: the time is out of all range"},
        {scene("<row step='1' order='1 1'><group/><group/></row>"),
         "2: the order must name each of 1 to 2 once"},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(fault);
        writeFile("Menu4/lession1/caidan.xml", text);
        std::vector<std::string> checked;
        for (const Fault& found : Checker{folder}.scene("Menu4/lession1/caidan"))
            checked.push_back(describe(found));
        EXPECT_THAT(checked, Contains(HasSubstr(fault)));
        player.open("menu1");
        // Notices from opening the menu are dropped here, so those taken below come from the tap
        // and the two seconds after it.
        player.takeNotices();
        play("a1 2s");
        std::vector<std::string> heard;
        std::vector<std::string> told;
        for (const Notice& notice : player.takeNotices()) {
            if (notice.kind == Notice::Kind::Sound) heard.push_back(notice.text);
            if (notice.kind == Notice::Kind::Fault) told.push_back(notice.text);
        }
        EXPECT_THAT(heard, ElementsAre("s_dj"));
        // The whole lists are compared, so the app must report the same faults in the same words
        // and order as the check.
        EXPECT_EQ(told, checked) << "the app says what the check says";
        EXPECT_EQ(top().path(), "menu1");
        // The menu that tried to open the bad scene must still work, so its next lesson is opened
        // from it.
        play("a2");
        EXPECT_EQ(top().path(), "Menu4/lession2/caidan");
        EXPECT_THAT([&] { player.open("Menu4/lession1/caidan"); },
                    testing::ThrowsMessage<CannotPlay>(HasSubstr(checked.front())));
    }
}

TEST_F(SceneFile, AMissingPictureIsAFaultAndALineWithNoRecordingIsToBeRecordedButEachCostsOnlyItself) {
    show("\n<pic name='p' of='no-such-thing' size='80'/>\n<sound name='s'>Nobody ever said this.</sound>");
    EXPECT_EQ(element("p").bounds().width(), 80);
    EXPECT_THAT(faultsOf("qidong"), ElementsAre(HasSubstr("2: there is no picture")));
    const auto lines = unrecordedLines(folder, {"qidong"});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(describe(lines[0]), "qidong.xml:3: \"Nobody ever said this.\"");
}

}  // namespace
}  // namespace pond
