// The display tree as a flat list of what shows, in pixels. Two lists can be compared; two trees cannot.
#pragma once

#include <vector>

#include "host/paint/line_layer.h"
#include "stage/element.h"

namespace pond {

struct Mask {
    std::shared_ptr<const Path> outline;
    Matrix matrix;

    friend bool operator==(const Mask&, const Mask&) = default;
};

struct Item;
using DisplayList = std::vector<Item>;  ///< Bottom first.

/// One drawing, or one glow.
struct Item {
    /// Finds the same item in another list. It is never followed.
    const void* identity = nullptr;
    std::shared_ptr<const Drawing> drawing;
    Matrix matrix;
    double alpha = 1;
    double drawn = 1;
    std::vector<Mask> masks;
    /// The pixels it may change.
    PixelRect area;
    /// The pixels worth keeping a raster of: all of it, or only `area` if it is larger than the stage.
    PixelRect extent;
    /// It is a backdrop that hides the whole stage.
    bool covers = false;
    std::shared_ptr<LineLayer> layer;
    /// What a glow surrounds, placed as if the origin of `matrix` were the display's.
    DisplayList silhouette;

    /// True when both paint the same, but for lines that were added in between.
    friend bool operator==(const Item& a, const Item& b);
};

/// Lists what shows of `root`. Line layers are taken over from the `previous` list and brought up to date.
DisplayList flatten(const Element& root, const Viewport& viewport, const DisplayList& previous);

}  // namespace pond
