// Turns the steps of a tap scene's table into actions on its content, and keeps what those actions share.
#pragma once

#include <set>

#include "frame/scene_chrome.h"
#include "scenes/tap/tap_effect.h"

namespace pond {

/// The elements that `names` stands for on a tap of item `n`.
Group elementsOf(Scene& scene, Names names, int n);

class EffectBinder {
public:
    using Action = std::function<void()>;

    /// The x at which a sliding `b` clip stops.
    static constexpr int stopLine = 1200;

    EffectBinder(Scene& scene, SceneChrome& chrome) : scene_(scene), chrome_(chrome) {}
    EffectBinder(const EffectBinder&) = delete;
    EffectBinder& operator=(const EffectBinder&) = delete;

    /// For set-up: finds all that the steps need, and returns what runs them for a tap on item `n`.
    Action bind(const TapEffects& steps, int n = 0);

    bool locked(int n) const { return locked_.contains(n); }
    void unlockItems() { locked_.clear(); }

private:
    Action actionOf(effect::TapSound, int n);
    Action actionOf(effect::Hush, int n);
    Action actionOf(effect::Voice step, int n);
    Action actionOf(effect::VoiceLater step, int n);
    Action actionOf(effect::Play step, int n);
    Action actionOf(effect::PlayIfResting step, int n);
    Action actionOf(effect::Replay step, int n);
    Action actionOf(effect::PlayLabel step, int n);
    Action actionOf(effect::Toggle step, int n);
    Action actionOf(effect::GoTo step, int n);
    Action actionOf(effect::GoToItem step, int n);
    Action actionOf(effect::Rewind step, int n);
    Action actionOf(effect::Show step, int n);
    Action actionOf(effect::Hide step, int n);
    Action actionOf(effect::ShowOnly step, int n);
    Action actionOf(effect::ReshowLater step, int n);
    Action actionOf(effect::Restore step, int n);
    Action actionOf(effect::Sink step, int n);
    Action actionOf(effect::Lift step, int n);
    Action actionOf(effect::SlideApart step, int n);
    Action actionOf(effect::EndSlide, int n);
    Action actionOf(effect::PointerOff step, int n);
    Action actionOf(effect::LockItem, int n);

    Group clipsOf(Names names, int n, int frames) const;
    void yidong(Element& left, Element& right, double step) const;

    Scene& scene_;
    SceneChrome& chrome_;
    Action chuxian_;  ///< Shows the set of the latest ReshowLater.
    Handle slide_;
    std::set<int> locked_;
};

}  // namespace pond
