// Twelve small cards: a tap enlarges one, and the pen traces over it until it is closed again.
#pragma once

#include "boards/pen/pen_stroke.h"
#include "boards/pen/pen_tool.h"
#include "frame/scene_chrome.h"

namespace pond {

class TraceCardBoard : public Behaviour {
public:
    TraceCardBoard(Scene& scene, const ChromeRow& row);

    void audit() override;

private:
    struct Card {
        Element& clip;
        Element& face;
        Element& close;
        Point home;
    };

    void aFun(const Card& card);
    void fuwei();
    void fanhuiF();
    void shut();
    bool isClose() const { return !open_; }
    void traceIsClose() const;
    std::optional<LineStyle> ink() const;

    Scene& scene_;
    PenTool tool_;
    PenStroke strokes_;
    SceneChrome chrome_;
    std::vector<Card> cards_;
    const Card* open_ = nullptr;
};

}  // namespace pond
