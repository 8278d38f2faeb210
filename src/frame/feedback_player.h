// Answers a verdict with an animation on top of the board, and takes it away at its last frame.
#pragma once

#include <array>

#include "frame/scene_slot.h"

namespace pond {

enum class Verdict { Right, Wrong };

/// What a verdict does while the last one's animation still shows.
enum class WhileShowing { Replace, Ignore };

class FeedbackPlayer {
public:
    static constexpr std::array dui{"Menu4/dui1", "Menu4/dui2", "Menu4/dui3", "Menu4/dui4"};
    static constexpr std::array cuo{"Menu4/cuo1", "Menu4/cuo2"};

    /// `afterAnimation` runs whenever an animation has been taken away, at its end or to make room.
    FeedbackPlayer(Scene& board, WhileShowing whileShowing, std::function<void()> afterAnimation = nullptr);

    /// Call before judging. Ends the last animation, or returns false if this board lets it run out instead.
    bool makeWay();
    void show(Verdict verdict);

private:
    void enterF();
    void finish();

    Scene& board_;
    WhileShowing whileShowing_;
    std::function<void()> afterAnimation_;
    SceneSlot ld_;
    Handle watch_;
};

/// The behaviour of the six animations. A clip named `wrong` takes itself away at its 82nd frame.
class FeedbackScene : public Behaviour {
public:
    explicit FeedbackScene(Scene& scene);
};

}  // namespace pond
