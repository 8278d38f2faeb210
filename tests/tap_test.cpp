/*
 * Checks what taps do in the scene renzhi1 of many lessons, with a few simple clips in place of
 * the real art. Each test writes such a scene, opens it and lets the intro pass, then takes steps
 * and compares sounds, positions and the state of the clips. Several tests go through a table of
 * lessons on one player, where each row writes and opens its scene anew. The last test does not
 * play its scenes but reads the faults that the check finds in them.
 */
#include "frame/ambient_loop.h"
#include "scene_test.h"

namespace pond {
namespace {

class Tap : public SceneTest {
protected:
    /// A `renzhi1` with the items, every sound, and `<clips of="..."/>` to make three-second clips with.
    void write(LessonNumber lesson, int items, std::string_view elements) const {
        // Clips stand 130 apart from x 330 on and are 100 wide, so they do not overlap. The tap
        // cards run along y 950 from x 280 on. Tests below count on both first places.
        writeBoard(lesson, "renzhi1",
                   R"(
            <part tag="clips" of="?"><for each="name" in="{of}">
              <clip name="{name}" x="{i * 130 + 200}" y="400" frames="180"><area w="100"/></clip>
            </for></part>
            <part tag="hints" of=""><for each="name" in="{of}"><hint-hand name="{name}"/></for></part>
            <for each="name" in="sond s_hong s_huang s_lan s_zong s_hw1 s_hw2 s_s1 s_s2 s_qw">
              <sound name="{name}">These words have no recording either, and last a while.</sound>
            </for>
            <for each="k" in="1..)" +
                       std::to_string(items) + R"("><tap-card x="{k * 130 + 150}" y="950" w="120"/></for>)" +
                       std::string{elements});
    }

    /// Opens it and lets the intro go by.
    void start(LessonNumber lesson, int items, std::string_view elements) {
        write(lesson, items, elements);
        open(lesson, "renzhi1");
        play("9s");
    }

    /// For each clip "-" if hidden, else ">" if playing, else its frame.
    std::string looks(std::string_view names) const {
        std::string all;
        std::istringstream words{std::string{names}};
        for (std::string name; words >> name;) {
            const Element& clip = element(name);
            // Hiding is asked first, so a hidden clip gives "-" even if it plays. Only the clip's
            // own flag counts, not that of a parent.
            const std::string look = !clip.visible             ? "-"
                                     : clip.timeline.playing() ? ">"
                                                               : std::to_string(frameOf(name));
            all += (all.empty() ? "" : " ") + look;
        }
        return all;
    }

    double xOf(std::string_view name) const { return element(name).pose.position.x; }
};

TEST_F(Tap, StepsLeaveTheirLooks) {
    // Rows without hints leave that text empty, and looks() then covers the clips alone. In lesson
    // 8 the reset hides both pictures but leaves mc1 on 2, the mark of the last tap. In lesson 14
    // the hint of the item tapped stops while the other two play on. In lesson 24 the reset brings
    // back clips that the tap on a3 had hidden.
    const struct {
        LessonNumber lesson;
        int items;
        std::string clips, steps, looks, hints;
    } cases[] = {
        {LessonNumber{8}, 2, "b1 b2 mc1 mc2", "a1 a2", "- 1 1 2"},
        {LessonNumber{8}, 2, "b1 b2 mc1 mc2", "a1 fanhui", "- - 2 1"},
        {LessonNumber{12}, 3, "mc", "a3", "4"},
        {LessonNumber{13}, 2, "b1 b2", "a2 a1", "> -"},
        {LessonNumber{14}, 3, "b1 b2 b3", "a1 fanhui a2", "1 > 1 > 1 >", "c1 c2 c3"},
        {LessonNumber{16}, 2, "b1 b2", "a1 a2", "1 1"},
        {LessonNumber{17}, 2, "mc hehua", "a2 _next", "1 1"},
        {LessonNumber{24}, 3, "b1 b2 b3", "a1 a3", "- - >"},
        {LessonNumber{24}, 3, "b1 b2 b3", "a1 a3 fanhui", "1 1 1"},
    };
    for (const auto& row : cases) {
        start(row.lesson, row.items, "<clips of='" + row.clips + "'/><hints of='" + row.hints + "'/>");
        play(row.steps);
        EXPECT_EQ(looks(row.clips + " " + row.hints), row.looks) << row.lesson << ": " << row.steps;
    }
}

TEST_F(Tap, PicturesComeHomeAndReappearAsTheLatestTapSays) {
    start(LessonNumber{4}, 2, R"(<clips of="b1 b2 b3 b4 b5 b6 b7"/>)");
    play("a2 0.1s b1>900,700");
    EXPECT_EQ(xOf("b1"), 900);
    const Point a2 = referencePointOf(element("a2"));
    // Pressed on the stage itself so that no time passes, which catches the moment when the
    // pictures are away and have not yet reappeared.
    player.stage().press(a2);
    player.stage().release(a2);
    EXPECT_EQ(looks("b1 b7"), "- -");
    play("a1 1s");
    EXPECT_EQ(looks("b1 b6 b7"), "1 1 -");
    // Dragged to 900 before, the picture is back at its home, 1 * 130 + 200.
    EXPECT_EQ(xOf("b1"), 330);
}

// Opening plays from frame 2 to the stop on 50. Shutting plays from 51 to the end, which rewinds
// to frame 1. The # gives each copy its own number, so writing this twice makes b1 and b2.
constexpr std::string_view purse = R"(<clip name="b#" frames="100" end="rewind">
    <label name="f1" at="2"/><stop at="50"/><label name="f2" at="51"/></clip>)";

TEST_F(Tap, ToggleOpensOneAndShutsTheOther) {
    start(LessonNumber{11}, 2, std::string{purse}.append(purse));
    play("a1 1s a1");
    // A second tap on the open one leaves it open.
    EXPECT_EQ(looks("b1 b2"), "50 1");
    play("a2 1s");
    EXPECT_EQ(looks("b1 b2"), "1 50");
}

TEST_F(Tap, LotusSinksAndIsLiftedAgain) {
    start(LessonNumber{17}, 2, R"(<clips of="water mc shore hehua"/>)");
    const int place = element("hehua").index();
    EXPECT_THAT(heard("a1"), IsEmpty());
    // A lower index lies further back, so the lotus is now under the water.
    EXPECT_LT(element("hehua").index(), element("water").index());
    play("fanhui");
    EXPECT_EQ(element("hehua").index(), place);
}

TEST_F(Tap, ASignIsTappedThroughAndNotRestartedWhileItDraws) {
    // All twelve clips lie on the first card, which is at 1 * 130 + 150 = 280 and narrower than
    // they are. The second tap reaches the card only if it goes through the sign.
    start(LessonNumber{18}, 12, R"(<drifting-clouds/>
        <for each="k" in="1..12"><clip name="b#" x="280" y="950" frames="180"><area w="130"/></clip></for>)");
    play("a1 a1");
    // The sign has been drawing for about a second since the first tap. Starting again on the
    // second tap would leave it at a lower frame.
    EXPECT_NEAR(frameOf("b1"), 62, 2);
}

TEST_F(Tap, AVoiceCutsTheLastVoiceButNotTheTapSounds) {
    start(LessonNumber{19}, 2, R"(<clips of="b1 b2"/>)");
    play("a1 a2");
    // Both tap sounds ring on together, but s_hw1 has been cut by s_hw2.
    EXPECT_THAT(sounding(), ElementsAre("sond", "sond", "s_hw2"));
}

TEST_F(Tap, DelayedVoicesSurviveTheResetButNotBack) {
    start(LessonNumber{22}, 2, R"(<clip name="mc" frames="9"><clips of="mc"/></clip>)");
    // The voice comes with a delay, and the reset falls within it without calling it off. Going
    // back does call it off, as the line with a2 shows.
    EXPECT_THAT(heard("a1 fanhui 0.1s"), Contains("s_s1"));
    EXPECT_EQ(looks("mc mc.mc"), "1 >");
    EXPECT_THAT(heard("a2 back 2s"), Not(Contains("s_s2")));
}

TEST_F(Tap, OnePairAtATimeSlidesToTheStopLine) {
    start(LessonNumber{23}, 4,
          R"(<for each="k" in="1..4"><area name="b#" x="1810" w="9"/><area name="c#" w="9"/></for>)");
    play("a1 a2 1s");
    // The tap on a2 has sent the first pair home, b1 to 1810 and c1 to 0. The second pair has
    // moved 615 from either side: 1810 - 615 = 1195 and 0 + 615.
    EXPECT_THAT((std::array{xOf("b1"), xOf("c1"), xOf("b2"), xOf("c2")}), ElementsAre(1810, 0, 1195, 615));
    play("a2 fanhui");
    EXPECT_EQ(xOf("b2"), 1810);
}

TEST_F(Tap, AmbienceStopsForTheSuccessorUntilItIsAskedBack) {
    start(LessonNumber{5}, 2, R"(<clips of="mc1 mc2 b1 b2 c1"/>)");
    // The reference is taken while this scene is on top, because the next step puts its successor
    // there.
    auto& ambience = dynamic_cast<HasAmbience&>(*top().behaviour());
    EXPECT_THAT(sounding(), Contains("s_qw"));
    play("_next 9s");
    EXPECT_THAT(sounding(), IsEmpty());
    ambience.qingwa();
    EXPECT_THAT(sounding(), ElementsAre("s_qw"));
}

TEST_F(Tap, TheColourBoardIsShutWhileItsIntroClipRuns) {
    // The first frame holds an intro clip of 100 frames, about 1.7s, and the second holds the
    // board. The nine seconds of start() see the intro clip through.
    start(LessonNumber{3}, 4, R"(<clip name="mc">
        <frame><clip plays="yes" frames="100"/></frame>
        <frame><clips of="a1 a2 a3 b1 b2 b3"/></frame></clip>)");
    EXPECT_THAT(heard("a1 a2"), ElementsAre("s_hong", "s_huang"));
    EXPECT_EQ(looks("mc.b1 mc.b2"), "1 >");
    play("fanhui");
    // The reset has started the intro clip again, so a1 goes unheard. By the tap on a4 the board
    // is open.
    EXPECT_THAT(heard("a1 1s a4"), ElementsAre("s_zong"));
}

TEST_F(Tap, OneShotItemsAnswerOnceUntilTheReset) {
    start(LessonNumber{26}, 2,
          R"(<clips of="c1 c2"/><clip name="b1" frames="310"><label name="f2" at="259"/></clip>)");
    play("a1");
    EXPECT_EQ(looks("b1 c1 c2"), "> 1 -");
    EXPECT_THAT(heard("5s a1"), IsEmpty());
    // The first item plays b1 up to the frame before f2 and stops there. The second item takes it
    // on past that label.
    EXPECT_EQ(looks("b1 c1 c2"), "258 - -");
    play("a2 1s");
    EXPECT_EQ(looks("b1 c1 c2"), "302 - 1");
    EXPECT_THAT(heard("fanhui a1"), Contains("sond"));
}

TEST_F(Tap, AuditNamesArtThatWouldSpoilAStep) {
    const struct {
        LessonNumber lesson;
        int items;
        std::string elements, fault;
    } cases[] = {
        {LessonNumber{9}, 2, "<clips of='mc b1 b2'/>", "mc is a hint"},
        {LessonNumber{11}, 2,
         std::string{purse} + "<clip name='b2'><label name='f1' at='2'/><label name='f2' at='9'/></clip>",
         "b2 must come back"},
        {LessonNumber{13}, 2, "<hint-hand name='b1'/><clips of='b2'/>", "b1 must wait"},
        {LessonNumber{16}, 3, "<clips of='b1 b2'/>", "a3 does nothing"},
        {LessonNumber{17}, 2, "<clips of='hehua mc'/>", "write hehua"},
        {LessonNumber{23}, 4, "<clips of='b1 b2 b3 b4 c1 c2 c3 c4'/>", "b1 never slides"},
    };
    for (const auto& row : cases) {
        // The scene is written but not opened, for the faults must be found without playing it.
        write(row.lesson, row.items, row.elements);
        const auto faults = faultsOf(pathOf(row.lesson, "renzhi1"));
        EXPECT_THAT(faults, Contains(HasSubstr(row.fault)));
        // In lesson 11 the purse b1 rewinds at its end and b2 does not, so only b2 may be named.
        EXPECT_THAT(faults, Not(Contains(HasSubstr("b1 must come back"))));
    }
}

}  // namespace
}  // namespace pond
