// Paints the items of a display list, from cached rasters wherever that pays.
#pragma once

#include "host/paint/display_list.h"
#include "host/paint/svg_library.h"

namespace pond {

class ItemPainter {
public:
    explicit ItemPainter(const Viewport& viewport);

    /// Paints the part of `item` that lies in `clip`.
    void paint(const Item& item, const Raster& target, const PixelRect& clip);

private:
    struct Sprite {
        Raster raster;
        /// A key may hold the addresses of the item's shapes, so they must not be reused while it is cached.
        Item source;
    };

    bool paintsDirectly(const Item& item) const;
    Raster rasterOf(const Item& item);
    Raster rasteriseDrawing(const Item& item);
    void drawTurned(const Item& item, Canvas& canvas);
    Raster rasteriseGlow(const Item& item);

    int glowReach_;
    PixelRect stage_;
    SvgLibrary svgs_;
    /// Backdrops are slow to make, so the many rasters of a turning picture must not push them out.
    Cache<Sprite> backdrops_;
    Cache<Sprite> sprites_;
};

}  // namespace pond
