// The numbered and labelled frames of a clip, and the playhead that runs over them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pond {

class Element;

class Timeline {
public:
    using Script = std::function<void()>;

    /// Until then a clip rests on frame 1.
    enum class Plays { WhenTold, AtOnce, WhenShown };

    explicit Timeline(Element& clip) : clip_(clip) {}

    int currentFrame() const { return frame_; }
    int totalFrames() const { return total_; }
    bool playing() const { return playing_; }
    const std::map<int, std::string>& labels() const { return labels_; }
    std::optional<int> frameOf(std::string_view label) const;
    /// A label holds from its own frame up to the next labelled one. Empty where none holds.
    std::string_view labelAt(int frame) const;
    std::string_view currentLabel() const { return labelAt(frame_); }

    /// A frame number beyond either end means that end; an unknown label changes nothing.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void stop() { playing_ = false; }

    /// Runs `script` whenever the playhead arrives at `frame`.
    void onFrame(int frame, Script script) { scripts_.emplace(frame, std::move(script)); }
    /// Runs `script` whenever the playhead is sent somewhere, or the clip ceases to exist.
    void onInterrupt(Script script) { interrupted_ = std::move(script); }

    void define(int totalFrames, Plays plays);
    void addLabel(int frame, std::string label) { labels_[frame] = std::move(label); }
    /// Makes `to` the frame that follows `from`. Frame 1 follows the last unless told otherwise.
    void addJump(int from, int to) { jumps_[from] = to; }

private:
    friend class Element;
    friend class Stage;

    void advance();
    void restart() { send(1, plays_ == Plays::AtOnce); }
    void interrupt() const;
    void send(int frame, bool playing);
    void arriveAt(int frame);

    Element& clip_;
    int frame_ = 1;
    int total_ = 1;
    Plays plays_ = Plays::WhenTold;
    bool playing_ = false;
    std::map<int, std::string> labels_;
    std::map<int, int> jumps_;
    std::multimap<int, Script> scripts_;
    Script interrupted_;
};

}  // namespace pond
