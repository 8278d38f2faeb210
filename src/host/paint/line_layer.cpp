#include "host/paint/line_layer.h"

namespace pond {

void LineLayer::catchUp(const PixelRect& stage) {
    const auto& all = std::get<Lines>(*lines_).segments;
    const Drawing added = Lines{{all.begin() + static_cast<std::ptrdiff_t>(segmentsDrawn_), all.end()}};
    segmentsDrawn_ = all.size();
    const PixelRect reach = PixelRect::round(boundsOf(added, matrix_));
    fresh_ = reach.boundless() ? PixelRect{} : reach.within(stage);
    if (fresh_.empty()) return;
    inked_ = inked_.joined(fresh_);
    if (!raster_.area.holds(inked_)) makeRoom(stage);

    Canvas canvas(raster_);
    canvas.transform(matrix_);
    const auto& fresh = std::get<Lines>(added).segments;
    for (const Segment& segment : fresh) canvas.drawHalo(segment);
    // The new halos must not cut into the line they join, as a path's next step does.
    const size_t before = all.size() - fresh.size();
    if (before > 0 && fresh.front().halo > 0) canvas.draw(all[before - 1]);
    for (const Segment& segment : fresh) canvas.draw(segment);
}

void LineLayer::makeRoom(const PixelRect& stage) {
    // Many layers never hold more than their first lines; one that grows gets room to go on growing.
    const int spare = raster_.surface ? stage.height() / 8 : 0;
    const Raster larger(inked_.grown(spare).within(stage));
    if (raster_.surface) Canvas(larger).draw(raster_);
    raster_ = larger;
}

}  // namespace pond
