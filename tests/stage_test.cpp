// The stage by itself: pointer routing, the clock, and what a scope takes with it.
#include <gmock/gmock.h>

#include "scenetool/player.h"

namespace pond {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A stage with a silent speaker and no scenes. Its squares write whatever gesture reaches them
// into a log, which the tests compare.
class StageTest : public testing::Test {
protected:
    // The square reaches 50 to each side of the given point, and one that is added later lies
    // above the earlier ones.
    Element& square(const std::string& name, Point at) {
        Element& element = stage.root().add(std::make_unique<Element>());
        element.pose.position = at;
        element.drawing = std::make_shared<Drawing>(Shape{.path = Path::rectangle({-50, -50, 50, 50})});
        element.on(Gesture::Release, note(name + " up"));
        element.on(Gesture::Tap, note(name + " tap"));
        element.on(Gesture::DoubleTap, note(name + " twice"));
        return element;
    }

    std::function<void()> note(const std::string& what) {
        // The text is copied into the handler, which runs long after the argument is gone.
        return [this, what] { log.push_back(what); };
    }

    std::vector<std::string> touch(Point from, Point to) {
        stage.press(from);
        stage.move(to);
        stage.release(to);
        // Hands over the log and empties it, so each touch starts clean. Whatever was logged
        // before the first touch comes out with it.
        return std::exchange(log, {});
    }

    std::vector<std::string> touch(Point at) { return touch(at, at); }

    // The speaker reads the stage's clock and the stage holds the speaker. The speaker is declared
    // first because the stage needs it when it is made, while the clock is read only when a sound
    // asks for it.
    SilentSpeaker speaker{[this] { return stage.now(); }};
    Stage stage{{.speaker = speaker}};
    std::vector<std::string> log;
};

TEST_F(StageTest, APressGoesToTheTopmostElementThatTakesIt) {
    square("low", {100, 100});
    Element& high = square("high", {100, 100});
    high.pose.alpha = 0;
    // An element that is fully transparent still takes the press. Only the flags below let it
    // through.
    EXPECT_THAT(touch({100, 100}), ElementsAre("high up", "high tap"));
    high.pose.rotation = 45;  // Its box still holds the corner; its outline does not.
    // Turned by 45 degrees, the square reaches 70.7 along each axis. The touch is 45 off both
    // ways, inside that box, but 45 + 45 = 90 is more than 70.7 and so outside the outline.
    EXPECT_THAT(touch({145, 145}), ElementsAre("low up", "low tap"));
    high.pointerEnabled = false;
    EXPECT_THAT(touch({100, 100}), ElementsAre("low up", "low tap"));
    high.pointerEnabled = true;
    high.visible = false;
    // This point is 30 + 30 = 60 from the centre by the same measure, so only the hiding lets it
    // through. It is also 42.4 from the last tap on the lower square, too far for a double tap.
    EXPECT_THAT(touch({70, 70}), ElementsAre("low up", "low tap"));
}

TEST_F(StageTest, ATapMayWobbleButNotLeaveItsElement) {
    square("a", {100, 100});
    square("b", {300, 100});
    EXPECT_THAT(touch({60, 60}, {140, 140}), ElementsAre("a up", "a tap"));
    // The release goes to the square under the pointer, but a tap needs the press and the release
    // on the same one.
    EXPECT_THAT(touch({100, 100}, {300, 100}), ElementsAre("b up"));
}

TEST_F(StageTest, TwoTapsAreADoubleTapOnlyWhenCloseInTimeAndPlace) {
    struct Case {
        Time gap;
        double offset;
        bool isDouble;
    };
    square("a", {100, 100});
    // The limits themselves, 400ms and 40, still count as a double tap. One more of either does
    // not.
    for (const auto& [gap, offset, isDouble] : {Case{400ms, 40, true}, {401ms, 0, false}, {0ms, 41, false}}) {
        // Keeps the last tap of one case from pairing with the first tap of the next.
        stage.runUntil(stage.now() + 1s);
        touch({80, 100});
        stage.runUntil(stage.now() + gap);
        EXPECT_EQ(touch({80 + offset, 100}).back(), isDouble ? "a twice" : "a tap")
            << gap.count() << " " << offset;
    }
}

TEST_F(StageTest, TheReleaseOfADragGoesToTheDraggedPieceWhateverLiesAbove) {
    Element& piece = square("piece", {100, 100});
    piece.on(Gesture::Press, [&] { stage.pointer().startDrag(piece); });
    square("cover", {500, 100});
    EXPECT_THAT(touch({120, 110}, {520, 110}), ElementsAre("piece up", "piece tap"));
    stage.move({900, 900});
    // The piece was gripped 20 right of and 10 below its centre and keeps that offset, so a
    // release at (520,110) leaves it at (500,100). The move after the release no longer carries
    // it.
    EXPECT_EQ(piece.pose.position, (Point{500, 100}));
}

TEST_F(StageTest, ADraggedPieceStaysWithinReachAndMayBeTakenAwayMidDrag) {
    Element& piece = square("piece", {100, 100});
    piece.on(Gesture::Press, [&] { stage.pointer().startDrag(piece); });
    stage.press({100, 100});
    stage.move({-300, 5000});
    // The centre is held at the edges of the stage, 0 across and 1080 down.
    EXPECT_EQ(piece.pose.position, (Point{0, 1080}));
    // The drag is still on at this point, so the stage must forget the piece before the next move
    // and release.
    stage.discard(piece);
    stage.move({10, 10});
    stage.release({10, 10});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(StageTest, TicksComeSixtyASecondAndOnlyWhileWanted) {
    Scope scope{stage};
    int ticks = 0;
    const Handle ticking = scope.on(Trigger::Tick, [&] { ++ticks; });
    scope.after(1s, note("timer"));
    // Steps of 7ms do not line up with sixtieths of a second, so this shows that no tick is lost
    // or doubled between them. Together they make 7s, or 420 ticks.
    for (int step = 0; step < 1000; ++step) stage.runUntil(stage.now() + 7ms);
    EXPECT_EQ(ticks, 7 * 60);
    EXPECT_THAT(log, ElementsAre("timer"));
    ticking.stop();
    // With the timer done and the ticking stopped, nothing is left to wake the stage for.
    EXPECT_EQ(stage.nextDue(), std::nullopt);
}

TEST_F(StageTest, OnlyASoundThatEndsByItselfReportsItsEnd) {
    Scope scope{stage};
    const Sound sound{.length = 300ms};
    scope.play(sound, note("first"));
    // Stopped by hand at once, so its note must never appear, though both sounds have the same
    // length.
    scope.play(sound, note("second")).stop();
    stage.runUntil(299ms);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(speaker.channels(), 1);
    stage.runUntil(300ms);
    EXPECT_THAT(log, ElementsAre("first"));
}

TEST_F(StageTest, AScopeEndsAllItStartedEvenFromInsideItsOwnHandler) {
    Scope scope{stage};
    scope.on("bye", [&] {
        // The scope ends while its own event is being delivered. The listener after this one must
        // not run, and the timer asked for next must not start.
        scope.end();
        scope.after(0ms, note("late timer"));
    });
    scope.on("bye", note("listener"));
    scope.on(Trigger::Press, note("press"));
    scope.play({.length = 1s}, note("sound"));
    stage.raise("bye");
    EXPECT_EQ(speaker.channels(), 0);
    stage.runUntil(5s);
    // The log was not looked at before, so this also catches anything that the event, the sound or
    // the timers wrote.
    EXPECT_THAT(touch({5, 5}), IsEmpty());
    EXPECT_EQ(stage.pendingJobs(), 0U);
}

}  // namespace
}  // namespace pond
