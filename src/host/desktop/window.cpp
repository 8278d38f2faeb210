#include "host/desktop/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace pond {
namespace {

void configure() {
    // Wayland's library complains aloud when it is tried outside a Wayland desktop.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

/// The app writes no file and starts no program, and the system's libraries are not to do so on its behalf.
void forbidFiles() {
    SDL_setenv("MESA_SHADER_CACHE_DISABLE", "true", SDL_TRUE);
    SDL_setenv("__GL_SHADER_DISK_CACHE", "0", SDL_TRUE);
    // Told nothing, the message bus's library starts a bus of its own, and the sound server's makes a folder
    // for its socket and then looks for a server to start. So each is told where its server listens.
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime ? runtime : "";
    SDL_setenv("DBUS_SESSION_BUS_ADDRESS",
               runtime ? ("unix:path=" + folder + "/bus").c_str() : "disabled:", SDL_FALSE);
    SDL_setenv("PULSE_SERVER", ("unix:" + (runtime ? folder + "/pulse" : "/run/pulse") + "/native").c_str(),
               SDL_FALSE);
}

bool startVideo() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

void copy(const Painter& painter, const PixelRect& rect, SDL_Surface& surface) {
    const std::ptrdiff_t width = painter.viewport().display.width();
    const std::uint32_t* from = painter.pixels() + rect.top * width + rect.left;
    auto* to = static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{rect.top} * surface.pitch +
               std::ptrdiff_t{rect.left} * surface.format->BytesPerPixel;
    SDL_ConvertPixels(rect.width(), rect.height(), SDL_PIXELFORMAT_XRGB8888, from,
                      static_cast<int>(width * sizeof *from), surface.format->format, to, surface.pitch);
}

}  // namespace

Window::Window() {
    forbidFiles();
    // The plain surface starts sooner, is smaller and presents single rectangles, but not every display has
    // one.
    for (const char* accelerated : {"0", "1"}) {
        configure();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, accelerated);
        if (open()) return;
        close();
    }
    throw std::runtime_error("there is no display to open a window on");
}

bool Window::open() {
    SDL_Rect display;
    if (!startVideo() || SDL_GetDisplayBounds(0, &display) != 0) return false;
    SDL_StopTextInput();
    window_ = SDL_CreateWindow("Number Pond", display.x, display.y, display.w, display.h,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALLOW_HIGHDPI);
    return window_ && SDL_GetWindowSurface(window_);
}

void Window::close() {
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
    SDL_Quit();
}

void Window::goFullScreen() {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    expose();
}

void Window::show(const Element& root) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const PixelRect whole{0, 0, surface->w, surface->h};
    if (!painter_ || painter_->viewport().display != whole) painter_.emplace(surface->w, surface->h);

    std::vector<PixelRect> changed = painter_->paint(root);
    if (std::exchange(exposed_, false)) changed = {whole};
    std::vector<SDL_Rect> rects;
    for (const PixelRect& rect : changed) {
        copy(*painter_, rect, *surface);
        rects.push_back({rect.left, rect.top, rect.width(), rect.height()});
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

Viewport Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

}  // namespace pond
