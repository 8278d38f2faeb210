// A scene in which a tap on an item runs that item's fixed steps. Nothing is judged.
#pragma once

#include "frame/ambient_loop.h"
#include "frame/drag_piece.h"
#include "frame/drift.h"
#include "scenes/tap/clip_scripts.h"
#include "scenes/tap/effect_binder.h"

namespace pond {

struct TapSettings {
    /// What goes on without any tap.
    enum class Life { Still, Ambience, Drifting };

    LessonNumber lesson;
    std::string_view scene = "renzhi1";
    int items = 2;
    TapEffects start;
    /// A clip that shuts out every tap unless it shows frame 2.
    std::string_view gate;
    /// A tap runs these three in turn; `byItem` has one list for each item, or none.
    TapEffects sound = {effect::TapSound{}};
    TapEffects tap;
    std::vector<TapEffects> byItem;
    /// A scene without reset steps has no reset button.
    TapEffects reset;
    TapEffects next;
    Life life = Life::Still;
    Names draggable;
    ClipScript script = nullptr;
    ChromeOptions chrome;
};

class TapScene : public Behaviour, public HasAmbience {
public:
    TapScene(Scene& scene, const TapSettings& settings);

    void qingwa() override;
    void audit() override;

private:
    TapEffects stepsOf(int n) const;
    void aFun(int n) const;
    void fanhuiF();
    void tidyForNext() const;

    Scene& scene_;
    const TapSettings& settings_;
    const Element* gate_;
    SceneChrome chrome_;
    EffectBinder effects_;
    DragPieces pieces_;
    std::vector<EffectBinder::Action> onItem_;
    EffectBinder::Action onReset_;
    EffectBinder::Action onNext_;
    std::optional<AmbientLoop> ambience_;
    std::optional<Drift> drift_;
};

}  // namespace pond
