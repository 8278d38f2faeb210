// Keeps a picture of the display tree up to date, repainting only what has changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/paint/viewport.h"
#include "stage/element.h"

namespace pond {

class Painter {
public:
    /// The size is in pixels. The stage is scaled to fit, between black bars.
    Painter(int width, int height);
    ~Painter();

    /// Returns the rectangles that were repainted: everything the first time, nothing while all is still.
    std::vector<PixelRect> paint(const Element& root);

    const Viewport& viewport() const;
    /// 0x__RRGGBB, in rows with no gap between them.
    const std::uint32_t* pixels() const;
    bool writePng(const std::string& file) const;

private:
    struct State;

    void repaint(const PixelRect& rect);

    std::unique_ptr<State> state_;
};

}  // namespace pond
