#include "host/paint/item_painter.h"

#include "host/paint/glow.h"

namespace pond {
namespace {

// The budgets of the caches, in rasters the size of the stage.
constexpr double backdropsKept = 2.1;
constexpr double spritesKept = 1.5;
/// What the keeping of a raster costs apart from its pixels, counted in pixels.
constexpr size_t overhead = 400;

/// Adds what decides an item's raster. Its place does so only by how it lies between whole pixels.
void addLook(CacheKey& key, const Item& item) {
    Matrix matrix = item.matrix;
    matrix.x0 -= item.extent.left;
    matrix.y0 -= item.extent.top;
    key << matrix << item.extent.width() << item.extent.height() << item.silhouette.size();
    if (const auto* picture = std::get_if<Picture>(item.drawing.get())) {
        addSource(key, *picture);
        key << picture->box << picture->backdrop << picture->tint.has_value()
            << picture->tint.value_or(Colour{});
    } else {
        key << item.drawing.get();
    }
    for (const Item& part : item.silhouette) {
        addLook(key, part);
        key << part.area << part.alpha << part.drawn;
        for (const Mask& mask : part.masks) key << mask.outline.get() << mask.matrix;
    }
}

/// One that is sliding or zooming is a new raster on every frame, like any other moving picture.
bool isBackdropAtRest(const Item& item, const PixelRect& stage) {
    const auto* picture = std::get_if<Picture>(item.drawing.get());
    return picture && picture->backdrop && item.extent == stage &&
           PixelRect::round(item.matrix * picture->box) == stage;
}

bool isTurned(const Matrix& m) {
    return m.xx < 0 || m.yy < 0 || m.xy != 0 || m.yx != 0;
}

/// The picture at the same size, neither turned nor mirrored, and filling a whole number of pixels.
Item uprightOf(const Item& item) {
    const auto pixels = [](double length) { return std::clamp(nearestPixel(length), 1, 4096); };
    const Box& box = std::get<Picture>(*item.drawing).box;
    const Matrix& m = item.matrix;
    const int width = pixels(box.width() * std::hypot(m.xx, m.yx));
    const int height = pixels(box.height() * std::hypot(m.xy, m.yy));
    const Matrix stretch{.xx = width / box.width(), .yy = height / box.height()};
    return {.drawing = item.drawing,
            .matrix = stretch * Matrix{.x0 = -box.left, .y0 = -box.top},
            .extent = {0, 0, width, height}};
}

}  // namespace

ItemPainter::ItemPainter(const Viewport& viewport)
    : glowReach_(glowReach(viewport)),
      stage_(viewport.stage),
      backdrops_(static_cast<size_t>(backdropsKept * static_cast<double>(stage_.size()))),
      sprites_(static_cast<size_t>(spritesKept * static_cast<double>(stage_.size()))) {}

void ItemPainter::paint(const Item& item, const Raster& target, const PixelRect& clip) {
    if (!item.area.overlaps(clip)) return;
    Canvas canvas(target, item.area.within(clip));
    for (const Mask& mask : item.masks) canvas.clip(*mask.outline, mask.matrix);
    if (!item.drawing) {
        canvas.stencil(rasterOf(item), glowColour, item.alpha);
    } else if (paintsDirectly(item)) {
        canvas.transform(item.matrix);
        canvas.draw(std::get<Shape>(*item.drawing), item.alpha, item.drawn);
    } else {
        canvas.draw(item.layer ? item.layer->raster() : rasterOf(item), item.alpha);
    }
}

/// A large shape is filled as fast as it is copied, and a stroke that is being drawn is new on every frame.
bool ItemPainter::paintsDirectly(const Item& item) const {
    return std::holds_alternative<Shape>(*item.drawing) &&
           (item.drawn < 1 || item.extent.size() > stage_.size() / 32);
}

Raster ItemPainter::rasterOf(const Item& item) {
    CacheKey key;
    addLook(key, item);
    const auto make = [&] {
        return Sprite{item.drawing ? rasteriseDrawing(item) : rasteriseGlow(item), item};
    };
    Cache<Sprite>& cache = isBackdropAtRest(item, stage_) ? backdrops_ : sprites_;
    Raster raster = cache.get(key, item.extent.size() + overhead, make).raster;
    raster.area = item.extent;
    return raster;
}

Raster ItemPainter::rasteriseDrawing(const Item& item) {
    Raster raster(item.extent, isBackdropAtRest(item, stage_) ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    Canvas canvas(raster);
    canvas.transform(item.matrix);
    const auto* picture = std::get_if<Picture>(item.drawing.get());
    if (!picture) {
        canvas.draw(std::get<Shape>(*item.drawing), 1, 1);
    } else if (isTurned(item.matrix)) {
        drawTurned(item, canvas);
    } else {
        if (picture->backdrop) canvas.draw(Shape{Path::rectangle(picture->box), sky}, 1, 1);
        svgs_.draw(*picture, canvas);
        if (picture->tint) canvas.tint(*picture->tint);
    }
    return raster;
}

/// Turns the pixels of the upright picture, which is thus drawn only once for all its angles.
void ItemPainter::drawTurned(const Item& item, Canvas& canvas) {
    const Item upright = uprightOf(item);
    canvas.transform(upright.matrix.inverse());
    canvas.draw(rasterOf(upright));
}

Raster ItemPainter::rasteriseGlow(const Item& item) {
    Raster raster(item.extent.moved(-nearestPixel(item.matrix.x0), -nearestPixel(item.matrix.y0)),
                  CAIRO_FORMAT_A8);
    for (const Item& part : item.silhouette) paint(part, raster, raster.area);
    turnIntoGlow(raster, glowReach_);
    return raster;
}

}  // namespace pond
