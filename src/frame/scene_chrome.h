// The standard controls and narration of an activity: intro, guide, back, reset, next and previous.
#pragma once

#include <optional>

#include "frame/scene_chain.h"
#include "frame/scene_slot.h"

namespace pond {

/// A scene's place in the chain decides its controls; these are the ways in which a row's scene differs.
struct ChromeOptions {
    std::optional<Time> introDelay;
    std::optional<std::string_view> guide;  ///< The guide's sound; "" leaves `yindao` unwired.
    std::optional<Narration> onGuide;
    std::optional<Narration> onNext;
};

/// The row of an engine that has no settings but these.
struct ChromeRow {
    LessonNumber lesson;
    std::string_view scene;
    ChromeOptions chrome;
};

enum class ResetSound { Click, Silent };

class SceneChrome {
public:
    using Step = std::function<void()>;

    /// Wires the controls, starts the intro's timer and puts the successor's slot above all the scene shows.
    explicit SceneChrome(Scene& scene, const ChromeOptions& options = {});
    SceneChrome(const SceneChrome&) = delete;
    SceneChrome& operator=(const SceneChrome&) = delete;

    /// Wires `fanhui`. A reset restores the board, never the narration or the guide button.
    void onReset(Step restore, ResetSound sound = ResetSound::Click);
    void beforeNext(Step step) { beforeNext_ = std::move(step); }
    void beforePrev(Step step) { beforePrev_ = std::move(step); }
    /// These two run only when the narration ends by itself.
    void afterIntro(Step step) { afterIntro_ = std::move(step); }
    void afterGuide(Step step) { afterGuide_ = std::move(step); }

    /// Plays `sound` into the narration channel. What was there plays on, but can no longer be hushed.
    void say(const Sound& sound, Step onComplete = nullptr);
    /// Stops the sound that was started last.
    void hush() const { sc_.stop(); }

    /// True while the successor lies on top.
    bool covered() const { return ld2_ && ld2_->scene(); }
    /// Puts the successor's slot, if there is one, back above whatever has been added or raised since.
    void raiseSuccessor() const;

private:
    void bf(const Sound& intro);
    void yindaoF(Timeline& yindao, const Sound& guide, Narration narration);
    void nextF(const std::string& successor, Narration narration);
    void prevF() const;
    void backF() const;

    Scene& scene_;
    Channel sc_;
    std::optional<SceneSlot> ld2_;
    Step beforeNext_;
    Step beforePrev_;
    Step afterIntro_;
    Step afterGuide_;
};

}  // namespace pond
