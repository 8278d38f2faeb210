/*
 * A press is taken only while the button is armed, and disarms it until the animation's end or a
 * reset arms it again, as the policy allows.
 */
#include "frame/check_button.h"

namespace pond {

CheckButton::CheckButton(Scene& board, const CheckSettings& settings, Judge panduan)
    : board_(board),
      settings_(settings),
      panduan_(std::move(panduan)),
      feedback_(board, settings.whileShowing, [this] {
          if (settings_.policy != CheckPolicy::ResetOnly) armed_ = true;
      }) {
    board.onTap("jiangli", [this] { panding(); });
}

void CheckButton::panding() {
    if (!armed_ || !feedback_.makeWay()) return;
    // Must follow `makeWay`, which may end the last animation and so arm the button again.
    armed_ = false;
    if (settings_.sound == VerdictSound::Click) board_.DJ();
    feedback_.show(panduan_() ? Verdict::Right : Verdict::Wrong);
}

void CheckButton::reset() {
    if (settings_.policy != CheckPolicy::ClipEndNotOnReset) armed_ = true;
}

}  // namespace pond
