// Fifty dots to join with the pen. The path opens at the first dot and ends at the last.
#pragma once

#include "boards/line/draw_layer.h"
#include "boards/pen/pen_tool.h"
#include "frame/scene_chrome.h"

namespace pond {

class DotPathBoard : public Behaviour {
public:
    explicit DotPathBoard(Scene& scene);

    void audit() override;

private:
    void aFun(Element& dot);
    void tidy();

    Scene& scene_;
    PenTool tool_;
    Group dots_;
    DrawLayer sp_;
    SceneChrome chrome_;
    /// Where the next line starts, while the path is open.
    std::optional<Point> old_;
};

}  // namespace pond
