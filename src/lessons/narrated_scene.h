// A scene to watch and listen to: the standard controls and narration, with at most one small extra.
#pragma once

#include "frame/ambient_loop.h"
#include "frame/drift.h"
#include "frame/scene_chrome.h"

namespace pond {

struct NarratedSettings {
    enum class Form {
        Story,
        Game1,     ///< Its reset only clicks.
        Animated,  ///< A `game1` whose own timeline is a film, which starts when the intro ends.
    };
    enum class Extra {
        None,
        ReplayedClip,  ///< The reset plays `mc` from frame 2.
        GuideEndClip,  ///< The guide's end plays `mc` from "f1", and the reset rewinds it.
        AmbientLoop,
        Drift,
    };

    LessonNumber lesson;
    std::string_view scene = "qingjing";
    Form form = Form::Story;
    Extra extra = Extra::None;
    ChromeOptions chrome;
    int filmEnd = 0;  ///< The frame on which the animated form stops.
};

class NarratedScene : public Behaviour {
public:
    NarratedScene(Scene& scene, const NarratedSettings& settings);

    void audit() override;

private:
    void setUpFilm(int lastFrame);
    void setUpExtra(NarratedSettings::Extra extra);
    void setUpReplayedClip(Element& mc);
    void setUpGuideEndClip(Element& mc);
    void auditFilm() const;

    Scene& scene_;
    NarratedSettings settings_;
    SceneChrome chrome_;
    std::optional<AmbientLoop> ambience_;
    std::optional<Drift> drift_;
};

}  // namespace pond
