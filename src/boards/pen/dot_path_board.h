// Fifty dots to join with the pen. The path opens at the first dot and ends at the last.
#pragma once

#include "boards/line/draw_layer.h"
#include "boards/pen/pen_tool.h"
#include "frame/scene_chrome.h"

namespace pond {

class DotPathBoard : public Behaviour {
public:
    DotPathBoard(Scene& scene, const ChromeRow& row);

    void audit() override;

private:
    void aFun(Element& dot);
    void restartF();
    void tidyForNext();
    void wipe();

    Scene& scene_;
    PenTool tool_;
    Group dots_;
    DrawLayer sp_;
    SceneChrome chrome_;
    bool isBegin_ = false;  ///< The path is open.
    Point old_;             ///< The dot tapped last, where the next line starts.
};

}  // namespace pond
