/*
 * Turns element names into points, and points into presses, moves and releases on the stage. A
 * name goes through element() to a match and through reach() to a point, and the public gestures
 * end by running the clock on by `pause`. For open(), walkTo() recurses from the wanted scene back
 * to one that is already there, then presses its way forward. The speaker reads its time from the
 * app's stage, so its list is emptied before an app goes.
 */
#include "scenetool/player.h"

#include "scenetool/route.h"

namespace pond {
namespace {

constexpr Time pause = 500ms;
constexpr Time launcherTime = 2000ms;
constexpr Time latestIntro = 1000ms;
constexpr int stepsInMove = 8;

}  // namespace

Point referencePointOf(const Element& element) {
    return element.toDisplay() * Point{};
}

std::vector<Segment> segmentsOf(const Scene& scene) {
    std::vector<Segment> segments;
    for (const auto& child : scene.root().children()) {
        // get_if gives null for a null drawing as well as for one of another kind, so such
        // children are passed over.
        const auto* lines = std::get_if<Lines>(child->drawing.get());
        if (lines) segments.insert(segments.end(), lines->segments.begin(), lines->segments.end());
    }
    return segments;
}

int SilentSpeaker::play(const Sound& sound) {
    heard_.push_back({.sound = sound, .start = now_(), .end = now_() + sound.length});
    return static_cast<int>(heard_.size());
}

void SilentSpeaker::stop(int playing) {
    if (playing < 1 || playing > static_cast<int>(heard_.size())) return;
    Time& end = heard_[playing - 1].end;
    // A sound due to end at 800ms keeps that end when stopped at 1000ms, and gets 500ms when
    // stopped at 500ms.
    end = std::min(end, now_());
}

int SilentSpeaker::channels() const {
    return static_cast<int>(
        std::ranges::count_if(heard_, [this](const Heard& heard) { return heard.end > now_(); }));
}

Player::Player(std::filesystem::path appFolder, unsigned seed)
    : appFolder_(std::move(appFolder)), random_(seed) {
    restart();
}

Player::~Player() {
    // The app stops its sounds as it goes, when there is no clock left to read.
    speaker_.clear();
}

void Player::restart() {
    speaker_.clear();
    app_.reset();
    // Cleared between the two apps: what the old one reports as it goes is dropped, and what the
    // new one reports as it starts is kept.
    notices_.clear();
    // random_ is not seeded again, so a later restart goes on in the same sequence. Its 32 bits
    // are scaled to at least 0 and below 1: 2^31 gives 0.5.
    app_ = std::make_unique<App>(
        appFolder_, Platform{.speaker = speaker_,
                             .random = [this] { return std::ldexp(static_cast<double>(random_()), -32); },
                             .notify = [this](const Notice& notice) { notices_.push_back(notice); }});
    wait(0ms);
}

void Player::open(const std::string& path) {
    restart();
    if (path != "qidong") wait(launcherTime);
    if (walkTo(path)) return;
    const std::string menu = lessonMenuOf(path);
    if (path != menu && walkTo(menu)) {
        hearOut(*scene(menu));
        scene(menu)->slots().front()->open(path);
        wait(0ms);
    }
    if (scene(path)) return;
    std::string why;
    for (const Notice& notice : notices_) {
        if (notice.kind == Notice::Kind::Fault && notice.scene == path) why += ": " + notice.text;
    }
    throw CannotPlay{inQuotes(path) + " does not open" + why};
}

bool Player::walkTo(const std::string& path) {
    if (scene(path)) return true;
    const auto way = wayInto(path);
    if (!way || !walkTo(way->opener)) return false;
    const Scene& opener = *scene(way->opener);
    // With no such button nothing is pressed, and the last line tells whether the scene is there
    // all the same.
    if (const Element* button = opener.root().find(way->button)) {
        hearOut(opener);
        touch(reach(*button));
        wait(0ms);
    }
    return scene(path) != nullptr;
}

void Player::hearOut(const Scene& scene) {
    wait(latestIntro);
    Time longest{};
    for (const Sound* sound : scene.playing()) {
        if (!sound->text.empty()) longest = std::max<Time>(longest, sound->length);
    }
    // This is the whole length, not what is left: for a 3000ms sound begun 200ms after the call,
    // the wait ends at 4000ms.
    wait(longest);
}

void Player::touch(Point point) const {
    stage().press(point);
    stage().release(point);
}

void Player::tap(Point point) {
    touch(point);
    wait(pause);
}

void Player::doubleTap(std::string_view name) {
    const Point point = reach(element(name));
    touch(point);
    wait(100ms);
    tap(point);
}

void Player::drag(std::string_view name, std::string_view to) {
    drag(name, referencePointOf(element(to)));
}

void Player::drag(std::string_view name, Point to) {
    const Point grip = reach(element(name));
    // The grip may lie off the reference point, so the offset is kept: grip (110,60), reference
    // (100,50) and target (300,200) give a release at (310,210).
    stroke({grip, grip + to - referencePointOf(element(name))});
}

void Player::stroke(const std::vector<Point>& points) {
    stage().press(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        for (int step = 1; step <= stepsInMove; ++step) {
            // The last step has the factor 1, so each stretch ends on its point. The clock stands
            // still until the release.
            stage().move(points[i - 1] + (points[i] - points[i - 1]) * (1.0 * step / stepsInMove));
        }
    }
    stage().release(points.back());
    wait(pause);
}

Element& Player::element(std::string_view name) const {
    const auto scenes = app_->scenes();
    std::vector<Element*> namesakes;
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if (Element* found = (*scene)->root().find(name)) namesakes.push_back(found);
    }
    if (namesakes.empty()) throw CannotPlay{"there is no element " + inQuotes(name)};
    // Only namesakes in several scenes need the search for one that a press reaches.
    if (namesakes.size() > 1) {
        for (Element* found : namesakes) {
            if (pointOf(*found)) return *found;
        }
    }
    return *namesakes.front();
}

Point Player::reach(const Element& wanted) const {
    if (const auto point = pointOf(wanted)) return *point;
    throw CannotPlay{"no press reaches " + inQuotes(wanted.name)};
}

Scene* Player::scene(std::string_view path) const {
    const auto scenes = app_->scenes();
    const auto found = std::ranges::find(scenes, path, &Scene::path);
    return found == scenes.end() ? nullptr : *found;
}

}  // namespace pond
