/*
 * Obeys commands, one a line, and answers each with one line of JSON. The answer says whether the
 * command succeeded, holds what it asked for, and lists the events raised since the answer before.
 * A dump is built by two functions that call each other, one for an element and one for the
 * elements inside it. One player serves all the commands, so each starts from the state that the
 * last one left.
 */
#include "scenetool/console.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/paint/painter.h"

namespace pond {
namespace {

using Json = nlohmann::ordered_json;

Json numberOf(double value) {
    const double rounded = std::round(value * 1e6) / 1e6;
    // The bound keeps the cast below within the range of `long long`; larger values stay floating
    // point.
    const bool whole = std::abs(rounded) < 1e15 && rounded == std::floor(rounded);
    return whole ? Json(static_cast<long long>(rounded)) : Json(rounded);
}

Json eventOf(const Notice& notice) {
    switch (notice.kind) {
        case Notice::Kind::Sound:
            return Json::array({"sound", notice.scene, notice.text});
        case Notice::Kind::Loaded:
            return Json::array({"loaded", notice.scene});
        case Notice::Kind::Unloaded:
            return Json::array({"unloaded", notice.scene});
        case Notice::Kind::Trace:
            return Json::array({"trace", notice.text});
        case Notice::Kind::Fault:  // Said on standard error instead.
        // Only this kind gets past the switch to the last line, because `answer` filters out the
        // faults beforehand.
        case Notice::Kind::Exit:
            break;
    }
    return Json::array({"exit"});
}

// Declared ahead, because `describe` and `elementsOf` call each other.
Json elementsOf(const Element& parent);

Json describe(const Element& element) {
    const Pose pose = element.shownPose();
    Box box = element.bounds();
    // An element with an empty box is given a box of no size at its reference point, so the four
    // numbers still say where it is.
    if (box.empty()) (box = {}).add(referencePointOf(element));
    Json labels = Json::object();
    // Keys of a JSON object must be strings, so frame 12 is written as "12".
    for (const auto& [frame, label] : element.timeline.labels()) labels[std::to_string(frame)] = label;
    Json result{{"name", element.name},
                {"symbol", element.symbol},
                {"x", numberOf(pose.position.x)},
                {"y", numberOf(pose.position.y)},
                {"scaleX", numberOf(pose.scaleX)},
                {"scaleY", numberOf(pose.scaleY)},
                {"rotation", numberOf(pose.rotation)},
                {"alpha", numberOf(pose.alpha)},
                {"visible", element.visible},
                {"glow", element.glow},
                {"box", {numberOf(box.left), numberOf(box.top), numberOf(box.right), numberOf(box.bottom)}},
                {"frame", element.timeline.currentFrame()},
                {"frames", element.timeline.totalFrames()},
                {"labels", labels},
                {"elements", elementsOf(element)}};
    // Present only when set, so a reader must allow for its absence.
    if (!element.biaoji.empty()) result["biaoji"] = element.biaoji;
    return result;
}

// Climbs from the element to the ancestor; each one on the way must exist, but the ancestor itself
// is not asked. It must lie on that path, because the climb otherwise stops only at an element
// that does not exist.
bool existsWithin(const Element& element, const Element& ancestor) {
    return &element == &ancestor || (element.exists() && existsWithin(*element.parent(), ancestor));
}

Json elementsOf(const Element& parent) {
    Json elements = Json::array();
    for (const Element* child : parent.namedChildren()) {
        if (existsWithin(*child, parent)) elements.push_back(describe(*child));
    }
    return elements;
}

Json describe(const Scene& scene) {
    Json sounds = Json::object();
    for (const auto& [name, sound] : scene.sounds()) {
        // A sound without words has null for its text and not an empty string.
        sounds[name] = {{"text", sound.text.empty() ? Json{} : Json(sound.text)},
                        {"ms", sound.length.count()}};
    }
    Json playing = Json::array();
    for (const Sound* sound : scene.playing()) playing.push_back(sound->name);
    return {{"file", scene.path()},
            {"frame", scene.timeline().currentFrame()},
            {"frames", scene.timeline().totalFrames()},
            {"sounds", sounds},
            {"playing", playing},
            {"segments", segmentsOf(scene).size()},
            {"elements", elementsOf(scene.root())}};
}

class Console {
public:
    explicit Console(Player& player) : player_(player) {}

    Json answer(const std::string& line) {
        // A new stream for each line, so words left over from the last command cannot be read as
        // part of this one.
        words_ = std::istringstream{line};
        Json answer{{"ok", true}};
        try {
            // A blank line fails here for want of a word, so it too gets an answer and a reader
            // can count on one for each line.
            obey(next<std::string>(), answer);
        } catch (const CannotPlay& error) {
            // Replaces the whole answer, including anything a command had already put in. The
            // events are added afterwards in either case, since a command may have caused some
            // before it failed.
            answer = {{"ok", false}, {"error", error.what()}};
        }
        answer["events"] = Json::array();
        for (const Notice& notice : player_.takeNotices()) {
            if (notice.kind == Notice::Kind::Fault)
                std::cerr << notice.text << '\n';
            else
                answer["events"].push_back(eventOf(notice));
        }
        return answer;
    }

private:
    void obey(const std::string& command, Json& answer) {
        if (command == "open") return player_.open(next<std::string>());
        if (command == "press") return player_.stage().press(nextPoint());
        if (command == "move") return player_.stage().move(nextPoint());
        if (command == "release") return player_.stage().release(nextPoint());
        if (command == "wait") return wait(next<double>());
        if (command == "tap") return player_.tap(next<std::string>());
        if (command == "drag") return drag();
        if (command == "point") return point(answer);
        if (command == "dump") return dump(answer);
        if (command == "shot") return shot();
        throw CannotPlay{"there is no command " + inQuotes(command)};
    }

    void wait(double milliseconds) {
        // The upper limit of 1e9 ms is 1e12 microseconds, which fits easily into 64 bits.
        if (milliseconds < 0 || milliseconds > 1e9) throw CannotPlay{"that is no time to wait"};
        player_.wait(Time{std::llround(milliseconds * 1000)});
    }

    void drag() {
        // Read in a statement of its own, because the order in which arguments of a call are
        // evaluated is not fixed and the two names could change places.
        const auto name = next<std::string>();
        player_.drag(name, next<std::string>());
    }

    void point(Json& answer) {
        const auto found = player_.pointOf(player_.element(next<std::string>()));
        // Null when the element has no point to offer, which is an answer and not an error.
        answer["point"] = found ? Json::array({numberOf(found->x), numberOf(found->y)}) : Json{};
    }

    void dump(Json& answer) const {
        answer["scenes"] = Json::array();
        for (const Scene* scene : player_.app().scenes()) answer["scenes"].push_back(describe(*scene));
        answer["channels"] = player_.channels();
    }

    void shot() {
        std::string file;
        // Takes the rest of the line after the blanks, so a file name may contain spaces.
        std::getline(words_ >> std::ws, file);
        painter_.paint(player_.stage().root());
        if (!painter_.writePng(file)) throw CannotPlay{"cannot write " + inQuotes(file)};
    }

    template <typename T>
    T next() {
        T value{};
        // Thrown while the arguments are still being read, so "press 10" fails without the stage
        // being touched.
        if (!(words_ >> value)) throw CannotPlay{"a word or number is missing"};
        return value;
    }

    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // would carry no such promise.
    Point nextPoint() { return {next<double>(), next<double>()}; }

    Player& player_;
    Painter painter_{1920, 1080};
    std::istringstream words_;
};

}  // namespace

void runConsole(Player& player, std::istream& commands, std::ostream& answers) {
    Console console{player};
    for (std::string line; std::getline(commands, line);) {
        // An indent of -1 keeps the answer on one line, and `replace` puts a substitute character
        // for bytes that are not valid UTF-8, where the default would throw. The flush lets a
        // program at the other end of a pipe read the answer before it sends its next command.
        answers << console.answer(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
                << std::flush;
    }
}

}  // namespace pond
