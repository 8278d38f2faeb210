/*
 * Plays scenes that are told by voice and moving clips, and checks what is heard, which frame a
 * clip has reached and which scene is on top. Most tests write a small scene into the test folder,
 * open it, and drive it with a string of taps and waits. The scene must be written before it is
 * opened. The last tests do not play at all but read the faults that the audit reports for a
 * written scene.
 */
#include "scene_test.h"

namespace pond {
namespace {

constexpr std::string_view filmScene = R"(<scene backdrop="farm" frames="960">
    <sound name="s_g" effect="fanfare1"/>
    <controls has="back fanhui" idle="yindao"/>
  </scene>)";

class Narrated : public SceneTest {
protected:
    // Looks the scene up by path instead of through top(), so the answer does not depend on which
    // scene is in front.
    int filmFrame() const {
        return player.scene(pathOf(LessonNumber{25}, "game1"))->timeline().currentFrame();
    }
};

TEST_F(Narrated, FilmStartsWhenTheIntroEndsAndAgainOnASilentReset) {
    writeFile(sceneFile(pathOf(LessonNumber{25}, "game1")), filmScene);
    open(LessonNumber{25}, "game1");
    play("8s");
    EXPECT_GT(filmFrame(), 1);
    play("16s");
    EXPECT_EQ(filmFrame(), 949);
    EXPECT_THAT(heard("fanhui"), IsEmpty());
    // A frame near 32 shows that the reset began the film again from its start instead of carrying
    // on from 949.
    EXPECT_NEAR(filmFrame(), 32, 2);
}

TEST_F(Narrated, NextSkipsTheFilmForGood) {
    writeFile(sceneFile(pathOf(LessonNumber{25}, "game1")), filmScene);
    open(LessonNumber{25}, "game1");
    play("1s");
    EXPECT_EQ(filmFrame(), 1);
    // _next jumps to the last frame, 960. The 8s take the play past the moment at which the intro
    // would have started the film, and the frame must not move back.
    play("_next 8s");
    EXPECT_EQ(filmFrame(), 960);
}

TEST_F(Narrated, ResetReplaysTheStory) {
    writeBoard(LessonNumber{8}, "qingjing", R"(<clip name="mc" frames="100" plays="yes"/>)");
    open(LessonNumber{8}, "qingjing");
    play("3s fanhui");
    EXPECT_NEAR(frameOf("mc"), 32, 2);
}

TEST_F(Narrated, OnlyAGuideHeardToItsEndPlaysTheClip) {
    writeBoard(LessonNumber{26}, "qingjing",
               R"(<clip name="mc" frames="20"><label name="f1" at="10"/></clip>)");
    open(LessonNumber{26}, "qingjing");
    // The second tap on yindao breaks the guide off, so the 9s that follow must leave the clip on
    // frame 1. A single tap lets the guide finish, and the clip runs to its end.
    play("2s yindao yindao 9s");
    EXPECT_EQ(frameOf("mc"), 1);
    play("yindao 9s");
    EXPECT_EQ(frameOf("mc"), 20);
    play("fanhui");
    EXPECT_EQ(frameOf("mc"), 1);
}

TEST_F(Narrated, AmbienceOutlastsTheGuideButNotTheScene) {
    writeBoard(LessonNumber{9}, "qingjing", R"(<sound name="s_qw" effect="frogs"/>)");
    open(LessonNumber{9}, "qingjing");
    // The guide is broken off by the second tap, while the ambience must still sound a minute
    // later.
    play("2s yindao yindao 60s");
    EXPECT_THAT(sounding(), ElementsAre("s_qw"));
    play("back");
    EXPECT_THAT(sounding(), Not(Contains("s_qw")));
}

TEST_F(Narrated, CloudsWrapWithoutShowingAtTheBound) {
    writeBoard(LessonNumber{18}, "qingjing", "<drifting-clouds/>");
    open(LessonNumber{18}, "qingjing");
    // A tick moves a cloud by 2, and one that reaches 2100 is put at 0 within the same tick. So
    // 2097 becomes 2099, but 2098 goes straight to 0 and is not seen at the bound.
    const std::tuple<const char*, double, double> cases[] = {
        {"c1", 2097, 2099}, {"c2", 2098, 0}, {"c3", 2100, 0}, {"c4", 0, 2}};
    for (const auto& [name, from, to] : cases) element(name).pose.position.x = from;
    // Runs exactly to the next due moment, which is one tick.
    player.stage().runUntil(*player.stage().nextDue());
    for (const auto& [name, from, to] : cases) EXPECT_EQ(element(name).pose.position.x, to) << name;
}

TEST_F(Narrated, AClipKeepsQuietUnderTheSuccessorAndSpeaksAgainAfterIt) {
    open(LessonNumber{18}, "game3");
    play("1s _next");
    // The successor is on top now, so its opener is the clip's scene.
    EXPECT_THAT(top().opener()->playing(), IsEmpty());
    EXPECT_THAT(heard("12s"), IsEmpty());
    play("_prev");
    EXPECT_THAT(heard("6s"), Not(IsEmpty()));
}

TEST_F(Narrated, PagerSwapsFreshPagesUnderItsOwnIntro) {
    open(LessonNumber{26}, "baobao");
    // Noted before a5 is dragged away, to prove later that _prev on the first page brings a fresh
    // copy of it.
    const Point home = element("a5").pose.position;
    play("a5>b1 1s yindao");
    EXPECT_THAT(sounding(), ElementsAre("s_b", "s_b1"));
    EXPECT_THAT(heard("_prev"), ElementsAre("s_dj"));
    EXPECT_EQ(top().name(), "baobao1");
    EXPECT_EQ(element("a5").pose.position, home);

    // This button belongs to the pager and outlives the pages, so one reference serves for the
    // swaps below. It is hidden on baobao2 and shown again on baobao1.
    const Element& pagersNext = player.scene(pathOf(LessonNumber{26}, "baobao"))->element("_next");
    play("jiangli _next");
    EXPECT_EQ(top().name(), "baobao2");
    EXPECT_FALSE(pagersNext.visible);
    // The page's own s_b1 has ended with its page, while the pager's intro s_b plays on.
    EXPECT_THAT(sounding(), ElementsAre("s_b"));
    play("_prev");
    EXPECT_EQ(top().name(), "baobao1");
    EXPECT_TRUE(pagersNext.visible);
    play("back");
    EXPECT_EQ(top().name(), "caidan");
}

TEST_F(Narrated, RevealBoardWantsEveryPairAndChecksOnceUntilReset) {
    writeBoard(LessonNumber{28}, "renzhi1", R"(<for each="x" in="400 700 1000">
        <found-ring x="{x}" y="300"/><found-ring name="b#" x="{x}" y="700"/>
      </for>)");
    open(LessonNumber{28}, "renzhi1");
    // Two of three pairs are found, hence the refusal. Tapping a1 also shows its partner b1, so
    // either ring of a pair will do.
    EXPECT_EQ(play("a1 b2 jiangli 4s"), Outcome::Refused);
    EXPECT_EQ(element("b1").pose.alpha, 1);
    EXPECT_EQ(play("a3 jiangli"), Outcome::Quiet);
    // The reset hides the earlier finds again, so a3 alone is one pair of three.
    EXPECT_EQ(play("fanhui a3 jiangli 4s"), Outcome::Refused);
    EXPECT_EQ(play("fanhui a1 b2 b3 jiangli"), Outcome::Cheered);
}

TEST_F(Narrated, AuditNamesOnlyWhatIsWrong) {
    // Only the fourth group has a different x, so exactly one cloud may be named.
    writeBoard(LessonNumber{18}, "qingjing", R"(<for each="x" in="-90 -90 -90 0">
        <group name="c#"><area x="{x}" w="180"/></group></for>)");
    const auto clouds = faultsOf(pathOf(LessonNumber{18}, "qingjing"));
    EXPECT_THAT(clouds, Contains(HasSubstr("c4 must be drawn")));
    EXPECT_THAT(clouds, Contains(HasSubstr("must be drawn")).Times(1));

    // The first two rings share one spot, so only the middle of a1 is covered by another.
    writeBoard(LessonNumber{28}, "baobao", R"(<for each="x" in="300 300 500 700 900 1100 1300 1500">
        <found-ring x="{x}" y="500"/></for>)");
    const auto marks = faultsOf(pathOf(LessonNumber{28}, "baobao"));
    EXPECT_THAT(marks, Contains(HasSubstr("middle of a1")));
    EXPECT_THAT(marks, Contains(HasSubstr("middle of")).Times(1));
}

TEST_F(Narrated, AGuideOfMoreThanThirtyWordsOrThreeSentencesIsAFault) {
    // Exactly thirty words in one sentence, the longest guide allowed. Adding "Go!" makes 31 words
    // but only two sentences, so only the word limit is broken.
    const std::string thirty =
        "Tap the frog and count the ducks on the pond with Pip today, then tap "
        "the green tick when you know how many ducks swim there in all now, please.";
    const struct {
        std::string guide;
        std::string fault;
    } cases[] = {
        {thirty, ""},
        {thirty + " Go!", "3: the guide has 31 words, more than 30"},
        {"Look. Tap. Count.", ""},
        {"Look! Tap the frog. Count the ducks? Tap the tick.", "3: the guide has 4 sentences, more than 3"},
    };
    for (const auto& [guide, fault] : cases) {
        SCOPED_TRACE(guide);
        // The guide is on the third line of the file, which is the "3:" in the expected faults.
        writeFile(sceneFile(pathOf(LessonNumber{8}, "qingjing")),
                  "<scene backdrop='pond'>\n<sound name='s_qj'>Hello.</sound>\n"
                  "<sound name='s_qj1'>" +
                      guide +
                      "</sound>\n"
                      "<clip name='mc' frames='2'/><controls has='back yindao fanhui'/></scene>");
        const auto faults = faultsOf(pathOf(LessonNumber{8}, "qingjing"));
        if (fault.empty())
            EXPECT_THAT(faults, IsEmpty());
        else
            EXPECT_THAT(faults, ElementsAre(fault));
    }
}

TEST_F(Narrated, OnlyTheLineThatTheGuideButtonPlaysIsHeldToTheGuidesLength) {
    std::string film{filmScene};
    // 32 times "Pip" and then "hops." make 33 words, over the limit for a guide. In this scene
    // yindao is declared idle, so s_g1 is not what the guide button plays.
    std::string story = "<sound name='s_g1'>";
    for (int word = 1; word <= 32; ++word) story += "Pip ";
    film.insert(film.find("<controls"), story + "hops.</sound>");
    writeFile(sceneFile(pathOf(LessonNumber{25}, "game1")), film);
    EXPECT_THAT(faultsOf(pathOf(LessonNumber{25}, "game1")), IsEmpty());
}

}  // namespace
}  // namespace pond
