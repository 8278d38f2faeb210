// The check button `jiangli`: it asks the board's judge, shows the verdict, and knows when it may be pressed.
#pragma once

#include "frame/feedback_player.h"

namespace pond {

/// When the button takes a press again.
enum class CheckPolicy {
    ClipEnd,            ///< When the animation ends, or on reset.
    ClipEndNotOnReset,  ///< When the animation ends, and only then.
    ResetOnly,
};

enum class VerdictSound { Silent, Click };

struct CheckSettings {
    CheckPolicy policy = CheckPolicy::ClipEnd;
    WhileShowing whileShowing = WhileShowing::Replace;
    VerdictSound sound = VerdictSound::Silent;
};

class CheckButton {
public:
    using Judge = std::function<bool()>;

    CheckButton(Scene& board, const CheckSettings& settings, Judge panduan);

    /// The verdict; a board with a second check button wires that to it as well.
    void panding();
    /// Tells the button that the board has been reset.
    void reset();

private:
    Scene& board_;
    CheckSettings settings_;
    Judge panduan_;
    FeedbackPlayer feedback_;
    bool armed_ = true;
};

}  // namespace pond
