// Runs a stage in the real world: on the display, through the sound device, by the clock.
#pragma once

#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "host/desktop/fingers.h"
#include "host/desktop/window.h"
#include "host/sound/device_speaker.h"

union SDL_Event;

namespace pond {

class Host {
public:
    /// The platform for the stage that is to be run. The host must outlive that stage.
    Platform platform();
    /// Returns when the app asks to exit or its window is closed.
    void run(Stage& stage);

private:
    using Clock = std::chrono::steady_clock;

    Time now() const { return std::chrono::duration_cast<Time>(Clock::now() - start_); }
    void hear(const Notice& notice);
    void catchUp(Stage& stage);
    void sleepUntilNeeded(const Stage& stage) const;
    void handle(const SDL_Event& event, Fingers& fingers);

    /// Trace lines are for whoever asks for them, with POND_TRACE=1.
    const bool tracing_ = std::getenv("POND_TRACE") && std::string_view{std::getenv("POND_TRACE")} == "1";
    /// What is wrong with a scene is said once.
    std::set<std::string> told_;

    Window window_;
    DeviceSpeaker speaker_;
    std::mt19937 random_{std::random_device{}()};
    Clock::time_point start_;
    bool over_ = false;
};

}  // namespace pond
