/*
 * Walks the expanded scene depth first and builds the element tree, with the scene itself as the
 * outermost clip. `build` sends a node to the enclosing ClipBuilder, to a layout or to
 * `buildElement`, while a Site carries down the parent, clip, counters and offsets that apply
 * there. A group that dissolves hands its position and scale to its children instead of joining
 * the tree. Drawings, roads and masks are reported to `effort_` on the way.
 */
#include "content/building/builder.h"

#include <algorithm>

#include "content/building/clip_builder.h"
#include "content/building/effort.h"
#include "content/building/layouts.h"
#include "content/building/tweens.h"

namespace pond {
namespace {

/// The last number given to each group letter by names like "a#".
using Counters = std::map<std::string, int, std::less<>>;

/// Where the next element goes.
struct Site {
    Element* parent = nullptr;
    ClipBuilder* clip = nullptr;
    Counters* counters = nullptr;
    Point place;           ///< Added to the element's own position by the layouts round it.
    Point origin;          ///< Of the dissolved groups round it, in the parent's coordinates.
    double magnified = 1;  ///< By those groups.
};

// Timing nodes, tweens and masks act on what encloses them, so a layout reserves no place for
// them.
bool takesPlace(const Node& node) {
    return !TweenReader::reads(node) && !ClipBuilder::reads(node) && node.tag != "mask";
}

// True for a group whose pose can be folded into its children's positions and scales. A name, a
// frame range, a rotation, fading, a tween or a mask needs an element of its own to act on, and
// unequal scales would not fit into the single number `magnified`.
bool dissolves(const Element& group, const Node& node) {
    const Pose& pose = group.pose;
    const auto needsGroup = [](const Node& child) {
        return TweenReader::reads(child) || child.tag == "mask";
    };
    return node.tag == "group" && group.name.empty() && group.pointerEnabled && group.motion.frames.empty() &&
           pose.scaleX == pose.scaleY && pose.scaleX > 0 && pose.rotation == 0 && pose.alpha == 1 &&
           pose.drawn == 1 && std::ranges::none_of(node.children, needsGroup);
}

// The name "a#" becomes "a1", then "a2" with the same counters; a name without the final "#" is
// returned as it is and counts nothing.
std::string numbered(std::string_view name, Counters& counters) {
    if (!name.ends_with('#')) return std::string{name};
    const std::string letters{name.substr(0, name.size() - 1)};
    return letters + std::to_string(++counters[letters]);
}

class Builder {
public:
    Builder(const Node& scene, const Variables& colours, Drawings& drawings, Recordings& recordings)
        : colours_(colours), drawings_(drawings), sounds_(scene, recordings, content_) {
        content_.root = std::make_unique<Element>();
        Attributes attributes{scene};
        Counters counters;
        buildClip(*content_.root, attributes, counters);
        attributes.finish();
    }

    SceneContent take() { return std::move(content_); }

private:
    void build(const Node& node, const Site& site) {
        blaming(node, [&] {
            if (ClipBuilder::reads(node)) return site.clip->read(node);
            if (isLayout(node)) return buildLayout(node, site);
            // Tweens and masks fall through here, because `addTweens` and `fill` pick them out of
            // their parent's children.
            if (takesPlace(node)) buildElement(node, site);
        });
    }

    void buildChildren(const Node& node, const Site& site) {
        for (const Node& child : node.children) build(child, site);
    }

    void buildLayout(const Node& layout, const Site& site) {
        const auto places =
            placesOf(layout, static_cast<int>(std::ranges::count_if(layout.children, takesPlace)));
        auto place = places.begin();
        for (const Node& child : layout.children) {
            if (!takesPlace(child) && !ClipBuilder::reads(child)) {
                throw Malformed{"a layout takes no <" + child.tag + ">; put the layout in a <group>"};
            }
            Site inner = site;
            // The iterator moves on only for children that were counted above. A layout inside a
            // layout adds its own places to this one.
            if (takesPlace(child)) inner.place = site.place + *place++;
            build(child, inner);
        }
    }

    void buildElement(const Node& node, const Site& site) {
        Attributes attributes{node};
        auto made = describedBy(attributes, site);
        // Kept from before the dissolved groups are applied, since the tween reader is given this
        // pose and the magnification separately.
        const Pose written = made->pose;
        // A child at (10, 5) in a dissolved group at (100, 50) with scale 2 lands at (120, 60),
        // and its own scale is doubled.
        made->pose.position = site.origin + written.position * site.magnified;
        made->pose.scaleX *= site.magnified;
        made->pose.scaleY *= site.magnified;
        if (dissolves(*made, node)) {
            // The layout's offset is already part of this position, so the children start with an
            // empty `place`; passing it on would shift them twice.
            buildChildren(
                node, {site.parent, site.clip, site.counters, {}, made->pose.position, made->pose.scaleX});
        } else {
            Element& element = site.parent->add(std::move(made));
            Counters own;
            // A named element starts the numbering anew for what it holds, while an unnamed one
            // carries on the count round it.
            Counters& counters = element.name.empty() ? *site.counters : own;
            if (node.tag == "clip") {
                buildClip(element, attributes, counters);
            } else {
                addTweens(element, node, {written, site.magnified, site.clip->time()});
                if (node.tag != "group" && node.tag != "frame") addDrawing(element, attributes);
                fill(element, node, *site.clip, counters);
            }
        }
        // Has to come last, when the branches above have read the attributes they know.
        attributes.finish();
    }

    void addDrawing(Element& element, Attributes& attributes) {
        element.drawing = drawings_.make(attributes, colours_, content_.flaws);
        effort_.addDrawing(element);
    }

    static std::unique_ptr<Element> describedBy(Attributes& attributes, const Site& site) {
        const Node& node = attributes.node();
        auto element = std::make_unique<Element>();
        element->name = numbered(attributes.text("name"), *site.counters);
        element->symbol = attributes.text("symbol");
        element->biaoji = attributes.text("biaoji");
        element->line = node.use.line;
        element->pose = poseOf(attributes, {});
        element->pose.position = element->pose.position + site.place;
        element->pointerEnabled = attributes.choice<bool>("pointer", {{"on", true}, {"off", false}});
        // Read on the time of the surrounding clip, even for a clip node, whose own ClipBuilder
        // does not exist yet.
        element->motion.frames = site.clip->time().rangesOf(attributes.text("on"));
        if (node.tag == "frame") {
            const int frame = site.clip->addFrame(attributes);
            // Replaces whatever "on" gave, so that a frame node has just the one frame it was
            // assigned.
            element->motion.frames = {{frame, frame}};
        }
        return element;
    }

    /// Tweens written directly in a clip run on its own frames, and move all it holds as one.
    void buildClip(Element& element, Attributes& attributes, Counters& counters) {
        const Node& node = attributes.node();
        // Made before any child is read, so that the voice is known when tweens and cues use "#"
        // times.
        ClipBuilder clip{element, attributes, sounds_};
        const bool moves = std::ranges::any_of(node.children, TweenReader::reads);
        // The outer element's frame ranges are counted on the surrounding clip, so tweens on this
        // clip's own frames go to an element inside it.
        Element& inside = moves ? element.add(std::make_unique<Element>()) : element;
        addTweens(inside, node, {{}, 1, clip.time()});
        fill(inside, node, clip, counters);
        clip.finish();
    }

    void addTweens(Element& element, const Node& node, TweenReader reader) {
        for (const Node& child : node.children) {
            if (!TweenReader::reads(child)) continue;
            const Tween& tween =
                element.motion.tweens.emplace_back(blaming(child, [&] { return reader.read(child); }));
            if (tween.road) effort_.addRoad(*tween.road);
        }
    }

    void fill(Element& element, const Node& node, ClipBuilder& clip, Counters& counters) {
        const int drawingsBefore = effort_.drawings();
        // The children of a real element use its coordinates, so the offsets and magnification
        // gathered outside stop here.
        buildChildren(node, {&element, &clip, &counters});
        for (const Node& child : node.children) {
            if (child.tag != "mask") continue;
            const size_t cues = content_.cues.size();
            // A temporary parent: only the outline of these shapes is kept.
            Element shapes;
            buildChildren(child, {&shapes, &clip, &counters});
            // A cue holds a pointer to its clip, and a clip built inside the mask is gone once
            // `shapes` is destroyed.
            if (content_.cues.size() != cues) throw Malformed{"a <mask> holds only shapes"};
            element.mask = std::make_shared<const Path>(shapes.outline());
            effort_.addMask(*element.mask, effort_.drawings() - drawingsBefore);
        }
    }

    const Variables& colours_;
    Drawings& drawings_;
    // Must stay declared before `sounds_`, whose constructor already writes sounds and flaws into
    // it.
    SceneContent content_;
    SoundLibrary sounds_;
    Effort effort_;
};

}  // namespace

SceneContent buildScene(const Node& scene, const Variables& colours, Drawings& drawings,
                        Recordings& recordings) {
    return blaming(scene, [&] { return Builder{scene, colours, drawings, recordings}.take(); });
}

}  // namespace pond
