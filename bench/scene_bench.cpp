// How long the app takes to answer and paint, over all its scenes, at 1920 x 1080 on the CPU.
// Each benchmark runs once and reports the spread of its samples, in milliseconds of processor time.
#include <benchmark/benchmark.h>

#include <ctime>

#include "frame/feedback_player.h"
#include "host/paint/painter.h"
#include "scenetool/player.h"
#include "scenetool/route.h"

namespace pond {
namespace {

// The extra microsecond keeps a wait of this length at least one whole frame long, even where the
// division rounds down.
constexpr Time oneFrame = Time{1s} / framesPerSecond + 1us;

/// The processor time of `work`, to which other programs on the machine add little.
template <typename Work>
double millisecondsOf(Work work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Sorts a copy, so the caller's samples keep their order. The index rounds down: of ten samples,
// 50 picks index 9 * 50 / 100 = 4, 99 picks 8 and 100 the largest. An empty list makes at() throw.
double percentile(std::vector<double> times, size_t percent) {
    std::ranges::sort(times);
    return times.at((times.size() - 1) * percent / 100);
}

class Samples {
public:
    void add(const std::string& scene, double milliseconds) { byScene_[scene].push_back(milliseconds); }

    void report(benchmark::State& state) const {
        std::vector<double> all;
        // Sorted from the largest down, so begin() is the slowest scene; a multimap keeps scenes
        // that tie.
        std::multimap<double, std::string, std::greater<>> slowest;
        for (const auto& [scene, times] : byScene_) {
            // Pooling gives a scene with many frames more weight, so a slow but short scene may
            // show only in the figure of the slowest scene.
            all.insert(all.end(), times.begin(), times.end());
            slowest.emplace(percentile(times, 99), scene);
        }
        // Without samples this throws, before slowest.begin() is read from an empty map.
        state.counters["median"] = percentile(all, 50);
        state.counters["p99"] = percentile(all, 99);
        state.counters["worst"] = percentile(all, 100);
        state.counters["p99 of slowest scene"] = slowest.begin()->first;
        state.SetLabel(std::to_string(all.size()) + " samples, slowest scene " + slowest.begin()->second);
    }

private:
    std::map<std::string, std::vector<double>> byScene_;
};

/// An app fresh from its start, whose caches hold only what the way to the scene has put there.
struct Screen {
    // The first paint happens here, so that no later sample pays for drawing the whole opening
    // scene.
    explicit Screen(const std::string& path) {
        player.open(path);
        paint();
    }

    /// False when nothing had changed.
    bool paint() { return !painter.paint(player.stage().root()).empty(); }
    bool waitAndPaint(Time time) {
        player.wait(time);
        return paint();
    }
    /// Nothing when the scene has no such element, or no press reaches it.
    std::optional<Point> pointOf(std::string_view scene, std::string_view name) const {
        const Element* element = player.scene(scene)->root().find(name);
        return element ? player.pointOf(*element) : std::nullopt;
    }
    void tap(Point point) const {
        player.stage().press(point);
        player.stage().release(point);
    }

    Player player{APP_FOLDER};
    Painter painter{1920, 1080};
};

// Opens the scene that leads to each one on a fresh Screen, finds the button there, and times only
// the tap and the paint that answers it.
void tapToNextScene(Samples& samples) {
    for (const std::string& path : LessonCatalogue::scenePaths()) {
        const auto way = wayInto(path);
        if (!way || way->button.empty()) continue;
        Screen screen{way->opener};
        const Point button = screen.pointOf(way->opener, way->button).value();
        samples.add(path, millisecondsOf([&] {
                        screen.tap(button);
                        screen.waitAndPaint(0ms);
                    }));
        // A tap that led nowhere would pass for a fast sample, so the run stops here instead.
        if (!screen.player.scene(path)) throw CannotPlay{inQuotes(path) + " does not open"};
    }
}

/// Times the frames in which something moves, until all is still or a minute has passed.
void watch(Screen& screen, const std::string& label, Samples& samples) {
    // Ends early when the stage has nothing more due; the frame limit is for animations that loop.
    for (int frame = 0; frame < 60 * framesPerSecond && screen.player.stage().nextDue(); ++frame) {
        bool moved = false;
        const double taken = millisecondsOf([&] { moved = screen.waitAndPaint(oneFrame); });
        // Idle frames would pull the percentiles down.
        if (moved) samples.add(label, taken);
    }
}

/// What each scene of a lesson plays by itself, and then the films that its guide and first buttons start.
void animationFrame(Samples& samples) {
    for (const std::string& path : LessonCatalogue::scenePaths()) {
        if (!wayInto(path)) continue;
        Screen screen{path};
        watch(screen, path, samples);
        if (path == lessonMenuOf(path) || path == "menu2") continue;
        for (const auto* name : {"yindao", "a1", "a2", "a3"}) {
            // Asked anew for each name, since the film before may have moved, hidden or covered
            // the button.
            const auto button = screen.pointOf(path, name);
            if (!button) continue;
            screen.tap(*button);
            watch(screen, path, samples);
        }
    }
}

/// The two most crowded boards, with every piece double-tapped (which enlarges or turns it) and strewn about.
template <typename Measure>
void onCrowdedBoards(Measure measure) {
    for (const auto& [path, pieces] :
         {std::pair{"Menu4/lession22/renzhi2", 180}, {"Menu4/lession15/renzhi2", 105}}) {
        Screen screen{path};
        for (int n = pieces; n >= 1; --n) {
            const std::string name = "a" + std::to_string(n);
            if (!screen.player.pointOf(screen.player.element(name))) continue;
            screen.player.doubleTap(name);
            // Scatters by remainders: piece 4 goes to x = 300 + 1516 % 1320 = 496 and y = 220 +
            // 628 % 480 = 368. 379 shares no factor with 1320, nor 157 with 480, so no two pieces
            // are sent to the same x or y.
            screen.player.drag(name, Point{300.0 + n * 379 % 1320, 220.0 + n * 157 % 480});
        }
        // Takes in the strewing, so that it does not land in the first sample.
        screen.paint();
        measure(screen, path, "a" + std::to_string(pieces));
    }
}

void feedbackFrame(Samples& samples) {
    onCrowdedBoards([&](Screen& screen, const std::string&, const std::string&) {
        SceneSlot above{screen.player.app().tree()};
        const auto play = [&](const std::string& animation) {
            above.open(animation);
            watch(screen, animation, samples);
            above.close();
            // Clears the closed animation from the picture untimed, or the next one's first frame
            // would pay for it.
            screen.paint();
        };
        std::ranges::for_each(FeedbackPlayer::dui, play);
        std::ranges::for_each(FeedbackPlayer::cuo, play);
    });
}

void dragStep(Samples& samples) {
    onCrowdedBoards([&](Screen& screen, const std::string& path, const std::string& topPiece) {
        screen.player.stage().press(screen.player.pointOf(screen.player.element(topPiece)).value());
        for (int step = 0; step < 1000; ++step) {
            // Sweeps x between 360 and 1560 and y between 240 and 680; the unequal periods, about
            // 314 and 195 steps, keep the path from soon repeating.
            const Point to{960 + 600 * std::sin(step / 50.0), 460 + 220 * std::sin(step / 31.0)};
            samples.add(path, millisecondsOf([&] {
                            screen.player.stage().move(to);
                            screen.paint();
                        }));
        }
    });
}

void fullRepaint(Samples& samples) {
    onCrowdedBoards([&](Screen& screen, const std::string& path, const std::string&) {
        const Element nothing;
        for (int round = 0; round < 100; ++round) {
            // Takes the board off the painter's picture, untimed; otherwise the next paint would
            // find nothing changed.
            screen.painter.paint(nothing);
            samples.add(path, millisecondsOf([&] { screen.paint(); }));
        }
    });
}

// Draws one stroke without lifting the pen and samples only its last 299 segments, so that
// instances of different lengths show how the cost depends on the stroke so far. With 20, moves 1
// to 20 go unsampled and 21 to 319 are kept.
template <int SegmentsBefore>
void strokeSegment(Samples& samples) {
    const std::string path = "Menu4/lession26/game2";
    Screen screen{path};
    const auto pointAt = [](int n) {
        return Point{900 + 200 * std::sin(n / 20.0), 560 + 200 * std::sin(n / 27.0)};
    };
    screen.player.tap("pen");
    screen.player.stage().press(pointAt(0));
    for (int n = 1; n < SegmentsBefore + 300; ++n) {
        const double taken = millisecondsOf([&] {
            screen.player.stage().move(pointAt(n));
            screen.waitAndPaint(oneFrame);
        });
        if (n > SegmentsBefore) samples.add(path, taken);
    }
}

template <void (*measure)(Samples&)>
void sampled(benchmark::State& state) {
    Samples samples;
    while (state.KeepRunning()) measure(samples);
    samples.report(state);
}

// Iterations(1) stops the library from repeating a run to steady its timing. The unit applies to
// the run as a whole, while the counters stay in milliseconds.
BENCHMARK(sampled<tapToNextScene>)->Name("tap to next scene")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<animationFrame>)->Name("animation frame")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<feedbackFrame>)->Name("feedback frame")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<dragStep>)->Name("drag step")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<fullRepaint>)->Name("full repaint")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<strokeSegment<20>>)->Name("stroke after 20")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<strokeSegment<20'000>>)
    ->Name("stroke after 20,000")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pond
