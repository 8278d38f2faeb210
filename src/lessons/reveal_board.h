// A board of transparent marks: a tap reveals one, and the check button asks whether all have been found.
#pragma once

#include "frame/check_button.h"
#include "frame/scene_chrome.h"

namespace pond {

struct RevealSettings {
    enum class Form {
        Single,
        Pair,  ///< Mark `aN` is found together with its partner `bN`, by a tap on either.
    };

    LessonNumber lesson;
    std::string_view scene;
    Form form = Form::Single;
    int marks = 0;
    ChromeOptions chrome;
};

class RevealBoard : public Behaviour {
public:
    RevealBoard(Scene& scene, const RevealSettings& settings);

    void audit() override;

private:
    void aFun(int n) const;
    bool panduan() const;
    void fanhuiF();
    void hideAll() const;

    Scene& scene_;
    RevealSettings::Form form_;
    int marks_;
    Group spots_;  ///< The marks, then their partners.
    SceneChrome chrome_;
    CheckButton jiangli_;
};

}  // namespace pond
