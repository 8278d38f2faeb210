#include "content/building/effort.h"

#include "content/fault.h"

namespace pond {
namespace {

/// Several times what the fullest scene needs.
constexpr double mostMicroseconds = 1e6;

/// A very long outline can only fit the stage by crossing itself, and the crossings grow with the square.
double effortOf(const Path& path) {
    double effort = std::pow(path.length() / 500, 2);
    for (const Path::Contour& contour : path.contours()) effort += static_cast<double>(contour.points.size());
    return effort;
}

}  // namespace

void Effort::addDrawing(const Element& element) {
    ++drawings_;
    const Box box = boundsOf(*element.drawing, element.toDisplay());
    const double area =
        box.empty() ? 0 : std::min(box.width() * box.height(), stageBox.width() * stageBox.height());
    const auto* shape = std::get_if<Shape>(element.drawing.get());
    if (!shape) return spend(100 + area / 200);
    spend(10 + area / 2000 + effortOf(shape->path));
    if (!shape->dashes.empty()) spend(20 * shape->path.length() / std::ranges::min(shape->dashes));
}

void Effort::addRoad(const Path& road) {
    spend(10 * effortOf(road));
}

void Effort::addMask(const Path& mask, int drawingsUnder) {
    spend(drawingsUnder * effortOf(mask));
}

void Effort::spend(double microseconds) {
    spent_ += microseconds;
    if (spent_ > mostMicroseconds) throw Malformed{"the scene has too much to paint"};
}

}  // namespace pond
