// How long the app takes to answer and paint, over all its scenes, at 1920 x 1080 on the CPU.
// Each benchmark runs once and reports the spread of its samples in milliseconds.
#include <benchmark/benchmark.h>

#include "host/paint/painter.h"
#include "scenetool/player.h"
#include "scenetool/route.h"

namespace pond {
namespace {

constexpr Time oneFrame = Time{1s} / framesPerSecond + 1us;

class Samples {
public:
    template <typename Work>
    void time(const std::string& label, Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        samples_.emplace_back(taken.count(), label);
    }

    void report(benchmark::State& state) {
        std::ranges::sort(samples_);
        state.counters["median"] = samples_.at(samples_.size() / 2).first;
        state.counters["p99"] = samples_.at(samples_.size() * 99 / 100).first;
        state.counters["worst"] = samples_.back().first;
        state.SetLabel(std::to_string(samples_.size()) + " samples, worst in " + samples_.back().second);
    }

private:
    std::vector<std::pair<double, std::string>> samples_;
};

/// An app fresh from its start, whose caches hold only what the way to the scene has put there.
struct Screen {
    explicit Screen(const std::string& path) {
        player.open(path);
        paint();
    }

    void paint() { painter.paint(player.stage().root()); }
    void waitAndPaint(Time time) {
        player.wait(time);
        paint();
    }

    Player player{APP_FOLDER};
    Painter painter{1920, 1080};
};

void tapToNextScene(Samples& samples) {
    for (const std::string& path : LessonCatalogue::scenePaths()) {
        const auto way = wayInto(path);
        if (!way || way->button.empty()) continue;
        Screen screen{way->opener};
        const Point button = screen.player.pointOf(screen.player.element(way->button)).value();
        samples.time(path, [&] {
            screen.player.stage().press(button);
            screen.player.stage().release(button);
            screen.waitAndPaint(0ms);
        });
    }
}

/// Every frame of whatever plays by itself: stories, films, menus and feedback.
void animationFrame(Samples& samples) {
    for (const std::string& path : LessonCatalogue::scenePaths()) {
        Screen screen{path};
        for (int frame = 0; frame < 40 * framesPerSecond && screen.player.stage().nextDue(); ++frame) {
            screen.player.wait(0ms);
            const bool moves = *screen.player.stage().nextDue() <= screen.player.stage().now() + oneFrame;
            const auto step = [&] { screen.waitAndPaint(oneFrame); };
            moves&& screen.player.app().scenes().back()->path() == path ? samples.time(path, step) : step();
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
            screen.player.drag(name, Point{300.0 + n * 379 % 1320, 220.0 + n * 157 % 480});
        }
        screen.paint();
        measure(screen, path, "a" + std::to_string(pieces));
    }
}

void dragStep(Samples& samples) {
    onCrowdedBoards([&](Screen& screen, const std::string& path, const std::string& topPiece) {
        screen.player.stage().press(screen.player.pointOf(screen.player.element(topPiece)).value());
        for (int step = 0; step < 1000; ++step) {
            samples.time(path, [&] {
                screen.player.stage().move(
                    {960 + 600 * std::sin(step / 50.0), 460 + 220 * std::sin(step / 31.0)});
                screen.paint();
            });
        }
    });
}

void fullRepaint(Samples& samples) {
    onCrowdedBoards([&](Screen& screen, const std::string& path, const std::string&) {
        const Element nothing;
        for (int round = 0; round < 100; ++round) {
            screen.painter.paint(nothing);
            samples.time(path, [&] { screen.paint(); });
        }
    });
}

template <int SegmentsBefore>
void strokeSegment(Samples& samples) {
    Screen screen{"Menu4/lession26/game2"};
    const auto pointAt = [](int n) {
        return Point{900 + 200 * std::sin(n / 20.0), 560 + 200 * std::sin(n / 27.0)};
    };
    screen.player.tap("pen");
    screen.player.stage().press(pointAt(0));
    for (int n = 1; n < SegmentsBefore + 300; ++n) {
        const auto draw = [&] {
            screen.player.stage().move(pointAt(n));
            screen.waitAndPaint(oneFrame);
        };
        n > SegmentsBefore ? samples.time("drawing", draw) : draw();
    }
}

template <void (*measure)(Samples&)>
void sampled(benchmark::State& state) {
    Samples samples;
    while (state.KeepRunning()) measure(samples);
    samples.report(state);
}

BENCHMARK(sampled<tapToNextScene>)->Name("tap to next scene")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<animationFrame>)->Name("animation frame")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<dragStep>)->Name("drag step")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<fullRepaint>)->Name("full repaint")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<strokeSegment<20>>)->Name("stroke after 20")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sampled<strokeSegment<20'000>>)
    ->Name("stroke after 20,000")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pond
