// Plays the app as a child would, through the pointer, with no window and a clock that moves only when told.
#pragma once

#include <random>
#include <utility>

#include "frame/reach_audit.h"
#include "lessons/app.h"

namespace pond {

/// A step that cannot be taken, such as a tap on something no press can reach.
struct CannotPlay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Point referencePointOf(const Element& element);
/// The lines on the scene's drawing layers.
std::vector<Segment> segmentsOf(const Scene& scene);

/// A sound as it reached the ear: when it began, and when it ended or was cut short.
struct Heard {
    Sound sound;
    Time start;
    Time end;
};

/// Makes no noise, but knows what it would be playing and what it has played.
class SilentSpeaker : public Speaker {
public:
    explicit SilentSpeaker(std::function<Time()> now) : now_(std::move(now)) {}

    int play(const Sound& sound) override;
    void stop(int playing) override;
    int channels() const;
    /// Every sound since the clock last started from 0, in the order they began.
    const std::vector<Heard>& heard() const { return heard_; }
    /// For when the clock starts again from 0. Sounds stopped after this are forgotten already.
    void clear() { heard_.clear(); }

private:
    std::function<Time()> now_;
    std::vector<Heard> heard_;
};

class Player {
public:
    explicit Player(std::filesystem::path appFolder, unsigned seed = 1);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Starts the app afresh and taps its way to the scene, listening to each intro on the way.
    /// A scene that no taps reach is put into its lesson menu's slot.
    void open(const std::string& path);
    void wait(Time time) const { stage().runUntil(stage().now() + time); }

    // Half a second passes after each of these gestures.
    void tap(std::string_view name) { tap(reach(element(name))); }
    void tap(Point point);
    void doubleTap(std::string_view name);
    /// Moves the element until its reference point lies on that of `to`, or on a point.
    void drag(std::string_view name, std::string_view to);
    void drag(std::string_view name, Point to);
    /// Presses at the first point, moves through the others and releases at the last.
    void stroke(const std::vector<Point>& points);

    /// Looked up from the topmost scene down, as a child finds it: the first that a press reaches, else the
    /// first there is. "a3.mc" is the `mc` inside `a3`.
    Element& element(std::string_view name) const;
    /// A point at which a press would reach the element now.
    std::optional<Point> pointOf(const Element& wanted) const { return pointReaching(stage(), wanted); }

    App& app() const { return *app_; }
    Stage& stage() const { return app_->stage(); }
    Scene* scene(std::string_view path) const;
    int channels() const { return speaker_.channels(); }
    const std::vector<Heard>& heard() const { return speaker_.heard(); }
    /// What has happened since the notices were last taken.
    const std::vector<Notice>& notices() const { return notices_; }
    std::vector<Notice> takeNotices() { return std::exchange(notices_, {}); }

private:
    void restart();
    bool walkTo(const std::string& path);
    void hearOut(const Scene& scene);
    void touch(Point point) const;
    Point reach(const Element& wanted) const;

    std::filesystem::path appFolder_;
    std::mt19937 random_;
    SilentSpeaker speaker_{[this] { return stage().now(); }};
    std::vector<Notice> notices_;
    std::unique_ptr<App> app_;
};

}  // namespace pond
