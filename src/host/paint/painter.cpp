/*
 * Holds the finished picture and the display list it shows. Each paint flattens the tree, compares
 * the new list with the last one and repaints the damaged rectangles from the bottom item up.
 */
#include "host/paint/painter.h"

#include <utility>

#include "host/paint/damage.h"
#include "host/paint/item_painter.h"

namespace pond {

struct Painter::State {
    // Comes first because the picture and the item painter are initialised from it.
    Viewport viewport;
    Raster picture{viewport.display, CAIRO_FORMAT_RGB24};
    ItemPainter items{viewport};
    DisplayList shown;
    bool blank = true;
};

Painter::Painter(int width, int height) : state_(new State{Viewport(width, height)}) {}

// Defined here, where State is complete, as unique_ptr needs to delete it.
Painter::~Painter() = default;

std::vector<PixelRect> Painter::paint(const Element& root) {
    // `flatten` reads the old list before the exchange replaces it.
    const DisplayList before = std::exchange(state_->shown, flatten(root, viewport(), state_->shown));
    auto damage = std::exchange(state_->blank, false) ? std::vector{viewport().display}
                                                      : damageBetween(before, state_->shown);
    // The first damage includes the bars, but only the stage is painted, so they stay black.
    for (const PixelRect& rect : damage) repaint(rect.within(viewport().stage));
    cairo_surface_flush(state_->picture.surface.get());
    return damage;
}

void Painter::repaint(const PixelRect& rect) {
    const DisplayList& shown = state_->shown;
    if (shown.empty() || !shown.front().covers) Canvas(state_->picture, rect).flood(sky);
    for (const Item& item : shown) state_->items.paint(item, state_->picture, rect);
}

const Viewport& Painter::viewport() const {
    return state_->viewport;
}

const std::uint32_t* Painter::pixels() const {
    return reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(state_->picture.surface.get()));
}

bool Painter::writePng(const std::string& file) const {
    return cairo_surface_write_to_png(state_->picture.surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace pond
