// What the boards that are judged on the check button share: the controls, the verdict and the reset.
#pragma once

#include "frame/check_button.h"
#include "frame/scene_chrome.h"

namespace pond {

class RuleBoard : public Behaviour {
protected:
    RuleBoard(Scene& scene, const ChromeOptions& chrome, CheckPolicy policy,
              ResetSound resetSound = ResetSound::Click);

    /// Arms the check button and gives the board its start look.
    void restartF();

    Scene& scene_;
    SceneChrome chrome_;
    CheckButton jiangli_;

private:
    virtual bool panduan() const = 0;
    virtual void restore() = 0;
};

}  // namespace pond
