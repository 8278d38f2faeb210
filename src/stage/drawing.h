// What an element can show: a shape, a picture file, or the lines drawn on a layer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "stage/path.h"

namespace pond {

struct Colour {
    std::uint32_t rgb = 0;  ///< 0xRRGGBB

    friend bool operator==(Colour, Colour) = default;
};

/// An outline, filled and then stroked with round ends and joins. Text is a shape too.
struct Shape {
    Path path;
    std::optional<Colour> fill;
    std::optional<Colour> stroke;
    double strokeWidth = 0;
    std::vector<double> dashes;
    /// Where it takes presses, if not by its own outline.
    std::optional<Box> hitBox;
};

/// An SVG file stretched over a box.
struct Picture {
    std::string file;
    Box box;
    /// Texts to replace in the file before it is read, which is how a picture is recoloured.
    std::vector<std::pair<std::string, std::string>> replacements;
    /// Paints the picture's silhouette in one colour.
    std::optional<Colour> tint;
    /// It fills the stage and lets nothing below show through.
    bool backdrop = false;
};

struct Segment {
    Point from;
    Point to;
    double width = 0;
    Colour colour;
    /// The width of a light rim on either side, drawn below the line so that it stands out from any ground.
    double halo = 0;
};

/// Straight round-ended lines. Segments are only ever added; clearing a layer gives it new `Lines`,
/// so a painter that has seen some of them need only draw the rest.
struct Lines {
    std::vector<Segment> segments;
};

using Drawing = std::variant<Shape, Picture, Lines>;

/// The upright box round the drawing once it is transformed.
Box boundsOf(const Drawing& drawing, const Matrix& transform);

/// Closed shapes take presses all over, even hollow ones; open strokes along the line; pictures in their
/// box; drawn lines never.
bool takesPressAt(const Drawing& drawing, Point point);

}  // namespace pond
