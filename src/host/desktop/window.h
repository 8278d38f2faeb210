// The window that fills the display and shows the stage.
#pragma once

#include <optional>

#include "host/paint/painter.h"

struct SDL_Window;

namespace pond {

/// It starts and ends SDL, so it must outlive whatever else uses SDL.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { close(); }

    /// The window has the display's size from the start. This also puts it above the desktop's panels,
    /// and can wait a tenth of a second for the window manager.
    void goFullScreen();
    /// Paints and presents what has changed in the tree.
    void show(const Element& root);
    /// The display has lost the picture, so the next `show` presents all of it.
    void expose() { exposed_ = true; }

    /// Where the stage lies in the window, in the units of mouse positions, which need not be pixels.
    Viewport viewport() const;

private:
    bool open();
    void close();

    SDL_Window* window_ = nullptr;
    std::optional<Painter> painter_;
    bool exposed_ = true;
};

}  // namespace pond
