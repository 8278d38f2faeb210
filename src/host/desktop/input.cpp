/*
 * Sorts SDL events by type and passes presses, moves and releases to `Fingers`, with positions
 * turned into stage coordinates by the viewport. The mouse and each finger become a `Contact`, so
 * that `Fingers` can tell them apart. Losing the window's focus counts as a release.
 */
#include "host/desktop/input.h"

#include <SDL.h>

namespace pond {
namespace {

Point placeOf(int x, int y, const Viewport& viewport) {
    return viewport.toStage({static_cast<double>(x), static_cast<double>(y)});
}

void click(const SDL_MouseButtonEvent& event, const Viewport& viewport, Fingers& fingers) {
    // Another button would arrive as the same contact and end a left press under way.
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point at = placeOf(event.x, event.y, viewport);
    if (event.type == SDL_MOUSEBUTTONDOWN) fingers.down(mouse, at);
    if (event.type == SDL_MOUSEBUTTONUP) fingers.up(mouse, at);
}

void touch(const SDL_TouchFingerEvent& event, const Viewport& viewport, Fingers& fingers) {
    const Contact contact{event.touchId, event.fingerId};
    // SDL gives a finger's position as a fraction of the window: 0.5 across one 800 wide is 400.
    const Point at = viewport.toStage(
        {double{event.x} * viewport.display.width(), double{event.y} * viewport.display.height()});
    if (event.type == SDL_FINGERDOWN) fingers.down(contact, at);
    if (event.type == SDL_FINGERMOTION) fingers.move(contact, at);
    if (event.type == SDL_FINGERUP) fingers.up(contact, at);
}

}  // namespace

void point(const SDL_Event& event, const Viewport& viewport, Fingers& fingers) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return click(event.button, viewport, fingers);
        case SDL_MOUSEMOTION:
            return fingers.move(mouse, placeOf(event.motion.x, event.motion.y, viewport));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return touch(event.tfinger, viewport, fingers);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) fingers.letGo();
            return;
        default:
            return;
    }
}

}  // namespace pond
