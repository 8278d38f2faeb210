#include "host/desktop/host.h"

#include <SDL.h>

#include <iostream>

#include "host/desktop/input.h"

namespace pond {

Platform Host::platform() {
    return {.speaker = speaker_,
            .random = [this] { return std::uniform_real_distribution<>()(random_); },
            .notify = [this](const Notice& notice) { hear(notice); }};
}

void Host::run(Stage& stage) {
    stage.runUntil(Time{0});
    window_.show(stage.root());
    // Both can be slow, so they come after the first picture.
    window_.goFullScreen();
    speaker_.open();
    start_ = Clock::now();

    Fingers fingers(stage);
    while (!over_) {
        window_.show(stage.root());
        sleepUntilNeeded(stage);
        catchUp(stage);
        for (SDL_Event event; !over_ && SDL_PollEvent(&event);) {
            handle(event, fingers);
            // What the event has asked for at once, such as the next scene, is there for the next event.
            stage.runUntil(stage.now());
        }
    }
}

void Host::hear(const Notice& notice) {
    if (notice.kind == Notice::Kind::Trace && tracing_) std::cerr << notice.text << '\n';
    if (notice.kind == Notice::Kind::Fault && told_.insert(notice.text).second)
        std::cerr << notice.text << '\n';
    if (notice.kind == Notice::Kind::Exit) over_ = true;
}

/// After a stall the stage goes on from where it was. Racing through all it missed could stall it again.
void Host::catchUp(Stage& stage) {
    constexpr Time longestLag = 100ms;
    if (const auto due = stage.nextDue()) start_ += std::max(now() - *due - longestLag, Time{0});
    stage.runUntil(now());
}

void Host::sleepUntilNeeded(const Stage& stage) const {
    constexpr Time longestSleep = 1h;
    const auto due = stage.nextDue();
    const Time sleep = due ? std::clamp(*due - now(), Time{0}, longestSleep) : longestSleep;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::chrono::ceil<Milliseconds>(sleep).count()));
}

void Host::handle(const SDL_Event& event, Fingers& fingers) {
    if (event.type == SDL_QUIT) over_ = true;
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        window_.expose();
    }
    point(event, window_.viewport(), fingers);
}

}  // namespace pond
