/*
 * Turns the element tree into a flat list of items in pixels. The walk hands each element a copy
 * of the setting it inherits, narrows it by pose and mask, and appends items top first; the list
 * is reversed at the end. Once an item covers the stage, nothing below it is added. A glow's
 * silhouette comes from a second, nested walk round its own origin, and line layers are looked up
 * in the previous list so that their pixels survive from one list to the next.
 */
#include "host/paint/display_list.h"

#include <tuple>

#include "host/paint/glow.h"

namespace pond {
namespace {

/// What an element inherits from the groups round it.
struct Setting {
    Matrix matrix;
    PixelRect clip;
    double alpha = 1;
    double drawn = 1;
    std::vector<Mask> masks;
    bool inSilhouette = false;
};

bool paintable(const Matrix& m) {
    // One sum tests all its terms, since an infinity or NaN in any of them leaves the total not
    // finite.
    return std::isfinite(m.determinant() + m.x0 + m.y0) && !m.flat();
}

/// Rasters are copied to whole pixels, so a drawing's origin moves to the nearest of `steps` places in one.
Matrix snapped(Matrix matrix, int steps) {
    // With 4 steps 10.3 becomes 10.25, and with 1 step it becomes 10.
    matrix.x0 = std::floor(matrix.x0 * steps + 0.5) / steps;
    matrix.y0 = std::floor(matrix.y0 * steps + 0.5) / steps;
    return matrix;
}

/// Finer steps are for what must meet its neighbour exactly: shapes abut (colouring regions, halves,
/// letters), and a backdrop placed by its centre has to reach the edges of the stage.
int stepsFor(const Drawing& drawing) {
    const auto* picture = std::get_if<Picture>(&drawing);
    return picture && !picture->backdrop ? 1 : 4;
}

// Anything see-through, masked or turned is refused, because the walk stops at a covering item and
// whatever lies under it is never painted.
bool covers(const Item& item, const PixelRect& stage) {
    const auto* picture = std::get_if<Picture>(item.drawing.get());
    const bool upright = item.matrix.xy == 0 && item.matrix.yx == 0;
    return picture && picture->backdrop && item.alpha >= 1 && item.masks.empty() && upright &&
           PixelRect::round((item.matrix * picture->box).grown(-0.99)).holds(stage);
}

/// Walks top first, and stops at the first thing that covers the stage.
class Flattener {
public:
    Flattener(const Viewport& viewport, const DisplayList& previous)
        : viewport_(viewport), previous_(previous) {}

    DisplayList finish() {
        std::ranges::reverse(items_);
        // Empties the flattener, so this is called once, after the walk.
        return std::move(items_);
    }

    void add(const Element& element, Setting setting) {
        if (!element.visible || !element.exists() || covered()) return;
        const Pose pose = element.shownPose();
        setting.matrix = setting.matrix * pose.matrix();
        // A pose above 1 cannot undo the transparency of a group round it.
        setting.alpha *= std::min(pose.alpha, 1.0);
        setting.drawn *= pose.drawn;
        // Written as a negation so that a NaN alpha is dropped too.
        if (!(setting.alpha > 0) || !paintable(setting.matrix)) return;
        addContent(element, setting);
        // The glow follows the content in a list that is top first, so it lies beneath it. Within
        // a silhouette glows are skipped, so they do not nest.
        if (element.glow && !setting.inSilhouette && !covered()) addGlow(element, setting);
    }

private:
    bool covered() const { return !items_.empty() && items_.back().covers; }

    // The setting is a copy, so a mask applies to this element's drawing and children but not to
    // its siblings, nor to the glow that `add` places afterwards.
    void addContent(const Element& element, Setting setting) {
        if (element.mask) {
            setting.masks.push_back({element.mask, setting.matrix});
            setting.clip = setting.clip.within(PixelRect::round(element.mask->bounds(setting.matrix)));
        }
        const auto& children = element.children();
        // Later children lie on top and so come first; the element's own drawing lies below them
        // all.
        for (auto child = children.rbegin(); child != children.rend(); ++child) add(**child, setting);
        if (element.drawing && !covered()) addDrawing(element, setting);
    }

    void addDrawing(const Element& element, const Setting& setting) {
        const Drawing& drawing = *element.drawing;
        // The address of the element's member stays the same from list to list, and a glow uses
        // another member, so the two are not confused.
        Item item{.identity = &element.drawing,
                  .drawing = element.drawing,
                  .matrix = snapped(setting.matrix, stepsFor(drawing))};
        if (std::holds_alternative<Shape>(drawing)) item.drawn = setting.drawn;
        if (!std::holds_alternative<Lines>(drawing)) {
            item.extent = PixelRect::round(boundsOf(drawing, item.matrix));
        } else if (!setting.inSilhouette) {
            // Lines have no extent until the layer has caught up, so `inked` is read last. Lines
            // within a silhouette get no layer and keep an empty extent, so `place` drops them.
            item.layer = layerFor(item);
            item.layer->catchUp(viewport_.stage);
            item.extent = item.layer->inked();
        }
        place(std::move(item), setting);
    }

    void addGlow(const Element& element, const Setting& setting) {
        const int x = nearestPixel(setting.matrix.x0);
        const int y = nearestPixel(setting.matrix.y0);
        // The silhouette is laid out round a zero origin, so that moving the element by whole
        // pixels leaves it the same, and the stage is shifted the other way to clip it. Alpha and
        // outer masks are left out here because `place` gives them to the glow as a whole.
        Setting own{.matrix = setting.matrix,
                    .clip = viewport_.stage.moved(-x, -y),
                    .drawn = setting.drawn,
                    .inSilhouette = true};
        own.matrix.x0 = own.matrix.y0 = 0;
        Flattener inner(viewport_, previous_);
        inner.addContent(element, own);

        Item glow{
            .identity = &element.glow, .matrix = snapped(setting.matrix, 1), .silhouette = inner.finish()};
        for (const Item& part : glow.silhouette) {
            // A part whose left edge is at -10, with the origin at 300, starts at 290 on the
            // display, less the reach of the glow.
            glow.extent = glow.extent.joined(part.area.moved(x, y).grown(glowReach(viewport_)));
        }
        place(std::move(glow), setting);
    }

    void place(Item item, const Setting& setting) {
        const PixelRect& stage = viewport_.stage;
        item.area = item.extent.within(setting.clip);
        if (item.area.empty() || item.extent.boundless()) return;
        // Keeps rasters from outgrowing the stage: an extent too wide or too high shrinks to the
        // visible area.
        if (item.extent.width() > stage.width() || item.extent.height() > stage.height())
            item.extent = item.area;
        item.alpha = setting.alpha;
        item.masks = setting.masks;
        // `covers` reads the alpha and masks, so they are set first. Within a silhouette nothing
        // counts as covering, or the nested walk would stop early.
        item.covers = !setting.inSilhouette && covers(item, stage);
        items_.push_back(std::move(item));
    }

    std::shared_ptr<LineLayer> layerFor(const Item& item) const {
        for (const Item& old : previous_) {
            // A changed drawing or matrix makes the old pixels useless, so a new layer starts
            // empty and draws all its segments again.
            if (old.identity == item.identity && old.drawing == item.drawing && old.matrix == item.matrix)
                return old.layer;
        }
        return std::make_shared<LineLayer>(item.drawing, item.matrix);
    }

    const Viewport& viewport_;
    const DisplayList& previous_;
    DisplayList items_;
};

}  // namespace

bool operator==(const Item& a, const Item& b) {
    const auto look = [](const Item& item) {
        // Drawings are compared by address and silhouettes item by item through this same
        // operator. The layer is left out, so new lines are found through its `fresh` part
        // instead.
        return std::tie(item.drawing, item.matrix, item.alpha, item.drawn, item.masks, item.silhouette);
    };
    return look(a) == look(b);
}

DisplayList flatten(const Element& root, const Viewport& viewport, const DisplayList& previous) {
    Flattener flattener(viewport, previous);
    flattener.add(root, {.matrix = viewport.toPixels, .clip = viewport.stage});
    return flattener.finish();
}

}  // namespace pond
