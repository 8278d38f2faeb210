// A `baobao` of two pages. It owns the intro and the buttons that leave a page; each page owns its board.
#pragma once

#include "frame/scene_chrome.h"

namespace pond {

class PagerHost : public Behaviour {
public:
    PagerHost(Scene& scene, const ChromeRow& row);

private:
    void nextF();
    void prevF();

    Scene& scene_;
    Element& next_;
    SceneChrome chrome_;
    SceneSlot ld_;
};

}  // namespace pond
