// The authors' and testers' way into a scene. docs/scenes.md describes the subcommands.
#include <iostream>
#include <map>
#include <set>

#include "content/building/recordings.h"
#include "host/paint/painter.h"
#include "scenetool/checker.h"
#include "scenetool/child.h"
#include "scenetool/console.h"
#include "scenetool/plays.h"
#include "scenetool/route.h"

namespace pond {
namespace {

// Exit status for a command line that makes no sense, apart from 1, which stands for faults found,
// failed play-throughs and errors while running.
constexpr int usageError = 2;
constexpr std::string_view usage =
    "usage: scenetool check [PATH...]            hold scenes against their behaviour\n"
    "       scenetool play [--seed N]            obey commands from standard input\n"
    "       scenetool child PATH [--seed N]      play a scene by eye and ear: gestures in, what a child "
    "notices out\n"
    "       scenetool shoot PLAYS OUT [SCENE...] run a file of play-throughs and take pictures\n"
    "       scenetool lines                      list what the voice must say, and where\n"
    "       scenetool route                      list which scene and button open each scene\n"
    "each takes --app DIR, the application folder\n";

struct Arguments {
    std::filesystem::path app;
    unsigned seed = 1;
    std::vector<std::string> words;
};

// Options may stand before or after the other words: whatever is neither option nor its value is
// kept in `words` in the order given, the subcommand first.
Arguments parse(const std::vector<std::string>& given) {
    // On Linux this link names the running program, so the default is the `app` folder beside the
    // program, whatever the working directory.
    Arguments arguments{.app = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app"};
    for (size_t i = 0; i < given.size(); ++i) {
        if (given[i] == "--app") {
            // An option at the very end has no value; `at` then throws `out_of_range`, which
            // `main` answers with the usage.
            arguments.app = given.at(++i);
        } else if (given[i] == "--seed") {
            arguments.seed = static_cast<unsigned>(std::stoul(given.at(++i)));
        } else {
            arguments.words.push_back(given[i]);
        }
    }
    return arguments;
}

// Ends the line itself, so callers add no newline of their own.
std::ostream& operator<<(std::ostream& out, const Fault& fault) {
    return out << describe(fault) << '\n';
}

/// The faults, then the lines that the recorder has yet to speak, which are no fault of the scenes but stop
/// the build as well.
int check(const Arguments& arguments) {
    // Without paths the whole catalogue is checked, and it is held against the files as well. With
    // paths only those scenes are looked at, and `checkCatalogue` is left out.
    const auto paths = arguments.words.empty() ? LessonCatalogue::scenePaths() : arguments.words;
    std::vector<Fault> faults =
        arguments.words.empty() ? checkCatalogue(arguments.app) : std::vector<Fault>{};
    // One checker serves all the scenes, because it remembers the recordings it has already
    // decoded.
    Checker checker{arguments.app};
    for (const std::string& path : paths) std::ranges::copy(checker.scene(path), std::back_inserter(faults));
    const std::vector<Fault> unrecorded = unrecordedLines(arguments.app, paths);
    for (const Fault& fault : faults) std::cout << fault;
    for (const Fault& line : unrecorded) std::cout << line;
    if (!unrecorded.empty()) {
        std::cout << unrecorded.size() << (unrecorded.size() == 1 ? " line needs" : " lines need")
                  << " recording: run tools/record_voice.py\n";
    }
    if (faults.empty() && unrecorded.empty()) std::cout << paths.size() << " scenes ok\n";
    return faults.empty() && unrecorded.empty() ? 0 : 1;
}

int play(const Arguments& arguments) {
    Player player{arguments.app, arguments.seed};
    runConsole(player, std::cin, std::cout);
    return 0;
}

int child(const Arguments& arguments) {
    Player player{arguments.app, arguments.seed};
    playAsChild(player, arguments.words[0], std::cin, std::cout);
    return 0;
}

/// Pictures of each scene at its start, at each "shot" step, and once solved.
int shoot(const Arguments& arguments) {
    // Time let go by after the steps of each play-through, before the picture of a cheer is taken.
    constexpr Time longestFeedback = 3500ms;
    // `run` has made sure of two words, without which `begin() + 2` would pass the end. The first
    // is the file of plays, the second the output folder, and the rest are scene names without
    // their folders.
    const std::set<std::string> wanted{arguments.words.begin() + 2, arguments.words.end()};
    Player player{arguments.app};
    Painter painter{1920, 1080};
    std::set<std::string> begun;
    // Raised before each use, so the first picture is 101. The numbers keep three digits for 899
    // pictures, up to 999, and so file names sort in the order of shooting.
    int pictures = 100;
    int failures = 0;
    for (const Play& play : readPlays(arguments.words[0])) {
        const std::string scene = std::filesystem::path{play.path}.filename();
        if (!wanted.empty() && !wanted.contains(scene)) continue;
        // Also handed to `perform`, for the "shot" steps. A picture that cannot be written throws
        // `CannotPlay` and so fails the play-through it belongs to.
        const auto shot = [&] {
            painter.paint(player.stage().root());
            const std::string file =
                arguments.words[1] + "/" + std::to_string(++pictures) + "-" + scene + ".png";
            if (!painter.writePng(file)) throw CannotPlay{"cannot write " + file};
        };
        try {
            player.open(play.path);
            // `insert` tells whether the scene is new, so two play-throughs of one scene give a
            // single picture of its start.
            if (begun.insert(scene).second) shot();
            const Outcome outcome = perform(player, play.steps, shot);
            player.wait(longestFeedback);
            // Goes by the expected outcome and comes before the comparison, so a play-through that
            // should have cheered and did not still leaves a picture to look at.
            if (play.outcome == Outcome::Cheered) shot();
            if (outcome != play.outcome) throw CannotPlay{"the outcome was " + inQuotes(wordFor(outcome))};
        } catch (const CannotPlay& error) {
            // A failed play-through is reported at its line in the file of plays, and the next one
            // goes on with the same player.
            std::cout << Fault{arguments.words[0], play.line, error.what()};
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

int lines(const Arguments& arguments) {
    AppFolder folder{arguments.app};
    // Keyed by the words, so a line used in several scenes is listed once and the list is sorted
    // by text. `emplace` leaves an entry that is there already, which keeps the first place in
    // catalogue order.
    std::map<std::string, std::string> placeOf;
    for (const std::string& path : LessonCatalogue::scenePaths()) {
        // A catalogued scene without a file is passed over, so that the others can still be
        // listed.
        if (!std::filesystem::exists(arguments.app / sceneFile(path))) continue;
        const SceneContent content = folder.load(path);
        for (const auto& [name, sound] : content.sounds) {
            const Fault& place = content.soundPlaces.at(name);
            if (!sound.text.empty())
                placeOf.emplace(sound.text, place.file + ':' + std::to_string(place.line));
        }
    }
    for (const auto& [text, place] : placeOf)
        std::cout << Recordings::nameOf(text) << '\t' << place << '\t' << text << '\n';
    return 0;
}

/// A line for each scene that a tap opens, or its opener by itself: the path, the opener's and the button.
int route() {
    for (const std::string& path : LessonCatalogue::scenePaths()) {
        if (const auto way = wayInto(path))
            std::cout << path << '\t' << way->opener << '\t' << way->button << '\n';
    }
    return 0;
}

// The number of words is tested here, and the subcommands index `words` without asking again.
// `shoot` with one word, for instance, matches no line and ends as `invalid_argument`, which
// brings up the usage.
int run(const std::string& subcommand, const Arguments& arguments) {
    if (subcommand == "check") return check(arguments);
    if (subcommand == "play" && arguments.words.empty()) return play(arguments);
    if (subcommand == "child" && arguments.words.size() == 1) return child(arguments);
    if (subcommand == "shoot" && arguments.words.size() >= 2) return shoot(arguments);
    if (subcommand == "lines") return lines(arguments);
    if (subcommand == "route" && arguments.words.empty()) return route();
    throw std::invalid_argument{subcommand};
}

}  // namespace
}  // namespace pond

int main(int argc, char** argv) {
    using namespace pond;
    try {
        Arguments arguments = parse({argv + 1, argv + argc});
        // With no words at all, `at` throws and the usage is shown.
        const std::string subcommand = arguments.words.at(0);
        // From here on `words[0]` is the first word after the subcommand, as the subcommands
        // expect.
        arguments.words.erase(arguments.words.begin());
        return run(subcommand, arguments);
    } catch (const Unloadable& error) {
        std::cerr << error.fault;
    } catch (const std::runtime_error& error) {
        // Errors of the file system are runtime errors too, so a folder that cannot be read ends
        // here with its message and status 1.
        std::cerr << error.what() << '\n';
    } catch (const std::logic_error&) {
        // Both `invalid_argument` from `run` or `stoul` and `out_of_range` from `at` are logic
        // errors, and all of them are taken for wrong usage.
        std::cerr << usage;
        return usageError;
    }
    return 1;
}
