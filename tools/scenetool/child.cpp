/*
 * Plays one scene from lines of gestures and writes what could be seen or heard, timed from the
 * opening. Each gesture becomes presses, moves and releases on the stage, and time then runs on
 * frame by frame while notices of screens are gathered. After each line these are merged with the
 * sentences and sounds that have begun since the last telling, and written in order of time. The
 * scene must be opened before a gesture is obeyed, since opening sets the zero of the clock and
 * the first sound to tell.
 */
#include "scenetool/child.h"

#include <iomanip>
#include <iostream>
#include <sstream>

#include "content/markup/values.h"
#include "host/paint/painter.h"

namespace pond {
namespace {

// One frame at 60 a second: 1,000,000 / 60 gives 16,666 microseconds, rounded down.
constexpr Time tick = 1'000'000us / 60;
// Let go by before telling, so that what a gesture sets off within half a second is told under
// that gesture.
constexpr Time afterGesture = 500ms;
// Runs from the release of the first touch to the press of the second.
constexpr Time doubleTapGap = 100ms;
constexpr int stepsInMove = 8;

struct Told {
    Time at;
    std::string what;
};

// Gives the sentence at `index`, provided the text parts into exactly `count` sentences. "Look! Is
// it 3.5? Yes." parts into three, as the point in 3.5 has no space after it.
std::string sentenceOf(const std::string& text, size_t index, size_t count) {
    // A line's sentences end in . ! or ?, as the recorder parts them.
    std::vector<std::string> sentences;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        current += text[i];
        const bool ends = std::string_view{".!?"}.find(text[i]) != std::string_view::npos;
        // Only a mark before a space or at the end closes a sentence, so "Wait... now" is parted
        // after the third point and not at each one.
        if (ends && (i + 1 == text.size() || text[i + 1] == ' ')) {
            sentences.emplace_back(trimmed(current));
            current.clear();
        }
    }
    // Words after the last end mark count as a sentence too.
    if (!trimmed(current).empty()) sentences.emplace_back(trimmed(current));
    // When the text does not match the number of known starts, the first start gets the whole text
    // and the others get nothing, so no words are lost or told twice.
    if (sentences.size() != count) return index == 0 ? text : "";
    return sentences[index];
}

// Keeps references to the player and the output, which must both outlive it.
class Child {
public:
    Child(Player& player, std::ostream& out) : player_(player), out_(out) {}

    void open(const std::string& path) {
        player_.open(path);
        opened_ = player_.stage().now();
        // Only what is heard from the moment the scene opens.
        heardFrom_ = player_.heard().size();
        while (heardFrom_ > 0 && player_.heard()[heardFrom_ - 1].start >= opened_) --heardFrom_;
        // Runs parallel to the player's list of heard sounds, so the sounds from before the
        // opening need entries as well, or the indices would not match.
        toldOf_.assign(heardFrom_, 0);
        // Drops the notices raised on the way to the scene; the line below announces the screen in
        // their place.
        player_.takeNotices();
        out_ << "A new screen opens.\n";
        pass(0ms);
        tell();
    }

    // Echoes the line, carries it out and tells what happened. A gesture that cannot be played
    // gives its reason in brackets, and the telling follows all the same. A blank line is passed
    // over without a word.
    void obey(const std::string& line) {
        std::istringstream words{line};
        std::string command;
        words >> command;
        if (command.empty()) return;
        out_ << "> " << line << '\n';
        try {
            // One word that is no number empties the whole list, so "tap 10 x" matches no gesture
            // and gets the help text. The file name of `shot` empties it too, which does no harm,
            // as `shot` reads the line itself.
            const std::vector<double> numbers = numbersIn(words);
            if (command == "tap" && numbers.size() == 2) {
                touch({numbers[0], numbers[1]});
                pass(afterGesture);
            } else if (command == "dtap" && numbers.size() == 2) {
                touch({numbers[0], numbers[1]});
                pass(doubleTapGap);
                touch({numbers[0], numbers[1]});
                pass(afterGesture);
            } else if ((command == "drag" && numbers.size() == 4) ||
                       (command == "stroke" && numbers.size() >= 4 && numbers.size() % 2 == 0)) {
                stroke(numbers);
                pass(afterGesture);
            } else if (command == "wait" && numbers.size() == 1 && numbers[0] >= 0 && numbers[0] <= 600'000) {
                // Milliseconds to microseconds: 1.5 becomes 1500. The limit above is ten minutes.
                pass(Time{std::llround(numbers[0] * 1000)});
            } else if (command == "shot") {
                shot(line);
            } else {
                out_ << "  (not understood: tap X Y, dtap X Y, drag X1 Y1 X2 Y2, stroke X1 Y1 X2 Y2 ..., "
                        "wait MS, "
                        "shot FILE)\n";
            }
        } catch (const CannotPlay& error) {
            out_ << "  (" << error.what() << ")\n";
        }
        tell();
    }

private:
    static std::vector<double> numbersIn(std::istream& words) {
        std::vector<double> numbers;
        for (std::string word; words >> word;) {
            const auto number = asNumber(word);
            if (!number) return {};
            numbers.push_back(*number);
        }
        return numbers;
    }

    void touch(Point point) {
        player_.stage().press(point);
        player_.stage().release(point);
        collect();
    }

    void stroke(const std::vector<double>& numbers) {
        std::vector<Point> points;
        // `obey` lets through only an even count of four or more, so there are at least two points
        // and `front` is valid.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
        player_.stage().press(points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            for (int step = 1; step <= stepsInMove; ++step) {
                // Evenly spaced, ending on the point itself: from x = 0 to x = 80 the moves go to
                // 10, 20 and so on to 80. The factor 1.0 keeps the division from being done in
                // whole numbers, which would give 0 until the last step.
                player_.stage().move(points[i - 1] +
                                     (points[i] - points[i - 1]) * (1.0 * step / stepsInMove));
                // Eight steps of 2,083 microseconds, so each stretch of a stroke takes about one
                // frame, however long it is.
                pass(tick / stepsInMove);
            }
        }
        player_.stage().release(points.back());
        collect();
    }

    void shot(const std::string& line) {
        // Taken from the line and not word by word, so a file name may contain spaces.
        const std::string file{trimmed(std::string_view{line}.substr(line.find("shot") + 4))};
        if (file.empty()) throw CannotPlay{"a file is missing"};
        painter_.paint(player_.stage().root());
        if (!painter_.writePng(file)) throw CannotPlay{"cannot write " + inQuotes(file)};
        out_ << "  (picture in " << file << ")\n";
    }

    /// Lets time go on, a frame at a time, noting when each screen opens or closes.
    void pass(Time time) {
        const Time until = player_.stage().now() + time;
        // Picks up what the gesture itself caused before time moves, so that it gets the time of
        // the gesture.
        collect();
        while (player_.stage().now() < until) {
            // The smaller of the two keeps the last step from running past the end: 500 ms takes
            // 30 whole frames and a last step of 20 microseconds.
            player_.stage().runUntil(std::min(until, player_.stage().now() + tick));
            collect();
        }
    }

    void collect() {
        for (const Notice& notice : player_.takeNotices()) {
            // Notices are stamped when collected, which is why `pass` collects after every frame
            // and a time is late by a frame at most.
            const Time at = player_.stage().now();
            // Feedback screens are known by the start of their path. Their loading is told as a
            // cheer or "TRY AGAIN", and their unloading is not told.
            const bool cheer = notice.scene.starts_with("Menu4/dui");
            const bool feedback = cheer || notice.scene.starts_with("Menu4/cuo");
            switch (notice.kind) {
                case Notice::Kind::Loaded:
                    screens_.push_back({at, !feedback ? "A new screen opens."
                                            : cheer   ? "CHEERED"
                                                      : "TRY AGAIN"});
                    break;
                case Notice::Kind::Unloaded:
                    if (!feedback) screens_.push_back({at, "A screen closes."});
                    break;
                case Notice::Kind::Exit:
                    screens_.push_back({at, "The app closes."});
                    break;
                // Sounds are told from the player's list of heard sounds, which has their start
                // times; telling them here would repeat them.
                case Notice::Kind::Sound:
                case Notice::Kind::Trace:
                case Notice::Kind::Fault:
                    break;
            }
        }
    }

    /// Tells all that began since the last telling, in order.
    void tell() {
        const Time now = player_.stage().now();
        // Empties the list while taking it, so no screen is told twice.
        std::vector<Told> told = std::exchange(screens_, {});
        const auto& heard = player_.heard();
        for (size_t index = heardFrom_; index < heard.size(); ++index) {
            const Heard& sound = heard[index];
            if (index >= toldOf_.size()) toldOf_.push_back(0);
            // A sound without words is told once, and so is a line whose sentence starts are
            // unknown.
            const size_t count =
                sound.sound.text.empty() ? 1 : std::max<size_t>(sound.sound.sentenceStarts.size(), 1);
            // The counter is a reference into `toldOf_`, so the place reached is remembered when
            // the loop breaks. With sentences starting at 0, 2 and 4 seconds, a telling at 2.5
            // seconds gives two and leaves the third for later.
            for (size_t& i = toldOf_[index]; i < count; ++i) {
                const Time at = sound.start +
                                (i < sound.sound.sentenceStarts.size() ? sound.sound.sentenceStarts[i] : 0ms);
                // A sentence that has not begun waits for a later telling; one that would begin
                // after the sound was over is not told.
                if (at > now || at >= sound.end) break;
                told.push_back({at, sound.sound.text.empty()
                                        ? "a short sound"
                                        : '"' + sentenceOf(sound.sound.text, i, count) + '"'});
            }
        }
        // A sound that has ended has nothing more to tell.
        while (heardFrom_ < heard.size() && heard[heardFrom_].end <= now) ++heardFrom_;
        // Stable, so at equal times a screen comes before the sounds, as it was put in first.
        std::ranges::stable_sort(told, {}, &Told::at);
        for (const Told& one : told) {
            const double seconds = std::chrono::duration<double>(one.at - opened_).count();
            out_ << "  " << std::fixed << std::setprecision(1) << std::setw(6) << seconds << "s  " << one.what
                 << '\n';
        }
        out_ << std::flush;
    }

    Player& player_;
    std::ostream& out_;
    Painter painter_{1920, 1080};
    Time opened_{};
    /// The first sound that may have more to tell, and how much of each sound has been told.
    size_t heardFrom_ = 0;
    std::vector<size_t> toldOf_;
    std::vector<Told> screens_;
};

}  // namespace

void playAsChild(Player& player, const std::string& path, std::istream& gestures, std::ostream& out) {
    Child child{player, out};
    child.open(path);
    for (std::string line; std::getline(gestures, line);) child.obey(line);
}

}  // namespace pond
