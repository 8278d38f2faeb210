// A toddler at the screen: seeded random presses, drags, double taps, second fingers and waits in every
// scene. POND_RANDOM_EVENTS sets how many events each scene gets.
#include <deque>

#include "host/desktop/fingers.h"
#include "host/paint/painter.h"
#include "scene_test.h"
#include "shell/shell.h"

namespace pond {
namespace {

struct Event {
    enum class Kind { Down, Move, Up, Wait };

    Kind kind = Kind::Wait;
    Contact contact;
    Point at;
    Time time{};
};

class Toddler {
public:
    explicit Toddler(unsigned seed) : random_(seed) {}

    Event next(const Scene& scene) {
        if (planned_.empty()) plan(scene);
        const Event event = planned_.front();
        planned_.pop_front();
        return event;
    }

private:
    using enum Event::Kind;

    void plan(const Scene& scene) {
        const Contact finger{0, below(3)};
        const Point at = somewhereIn(scene);
        const Point to = somewhereIn(scene);
        const std::deque<Event> gestures[] = {
            {{Down, finger, at}, {Up, finger, at}},
            {{Down, finger, at}, {Up, finger, at}, {Down, finger, at}, {Up, finger, at}},
            {{Down, finger, at},
             {Move, finger, (at + to) * 0.5},
             {.time = 20ms},
             {Move, finger, to},
             {Up, finger, to}},
            {{Down, finger, at}, {Down, {0, 3}, to}, {Move, {0, 3}, at}, {Up, finger, to}, {Up, {0, 3}, at}},
            {{Down, finger, at}, {.time = Milliseconds{below(4000)}}, {Up, finger, to}},
            {{Move, mouse, at}, {.time = Milliseconds{below(600)}}},
        };
        planned_ = gestures[below(std::size(gestures))];
    }

    /// Mostly on something that has a name, but only now and then on a way out.
    Point somewhereIn(const Scene& scene) {
        const auto named = scene.root().namedChildren();
        const Element* aim = named.empty() || below(5) == 0 ? nullptr : named[below(named.size())];
        const bool leaves = aim && (aim->name == "back" || aim->name == "_prev" || aim->name == "_next");
        if (!aim || aim->bounds().empty() || (leaves && below(8) > 0))
            return {below(2100) - 90.0, below(1260) - 90.0};
        return aim->bounds().centre() + Point{below(41) - 20.0, below(41) - 20.0};
    }

    int below(size_t limit) { return static_cast<int>(random_() % limit); }

    std::mt19937 random_;
    std::deque<Event> planned_;
};

class RandomPlay : public SceneTest, public testing::WithParamInterface<int> {
protected:
    /// Plays until the events run out or the scene has been left, and returns how many are left.
    int romp(const std::string& path, int events) {
        player.open(path);
        Fingers fingers{player.stage()};
        while (events > 0 && player.scene(path)) {
            const Event event = toddler.next(*player.scene(path));
            if (event.kind == Event::Kind::Down) fingers.down(event.contact, event.at);
            if (event.kind == Event::Kind::Move) fingers.move(event.contact, event.at);
            if (event.kind == Event::Kind::Up) fingers.up(event.contact, event.at);
            player.wait(event.time);
            if (--events % 25 == 0) painter.paint(player.stage().root());
        }
        fingers.letGo();
        return events;
    }

    /// Goes back to the lesson menu, where only the menu's own listener and the home scene's clicks may
    /// remain.
    void expectNothingLeftAfterBack(const std::string& menu) {
        if (&top() != player.scene(menu)) {
            // A piece may have been left lying over the button, and one scene has no such button.
            const auto back = player.pointOf(element("back"));
            if (back) player.tap(*back);
            if (&top() != player.scene(menu)) player.stage().raise(xiezai);
        }
        player.wait(0ms);
        const auto clicks = player.scene("main")->playing().size();
        EXPECT_EQ(top().path(), menu);
        EXPECT_EQ(player.channels(), clicks);
        EXPECT_EQ(player.stage().pendingJobs(), clicks + 1);
        EXPECT_EQ(player.stage().pointer().dragged(), nullptr);
        player.wait(15s);
        EXPECT_EQ(player.stage().nextDue(), std::nullopt);
    }

    Toddler toddler{static_cast<unsigned>(GetParam())};
    Painter painter{480, 270};
};

int eventsForScene() {
    const char* asked = std::getenv("POND_RANDOM_EVENTS");
    return asked ? std::stoi(asked) : 120;
}

TEST_P(RandomPlay, BreaksNothingAndLeavesNothingBehind) {
    const std::string menu = lessonPath(FolderNumber{GetParam()}, "caidan");
    for (const std::string& path : LessonCatalogue::scenePaths()) {
        if (!path.starts_with(lessonPath(FolderNumber{GetParam()}, ""))) continue;
        SCOPED_TRACE(path);
        for (int events = eventsForScene(); events > 0;) {
            events = romp(path, events);
            if (path != menu) expectNothingLeftAfterBack(menu);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Folder, RandomPlay, testing::Range(1, lessonCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pond
