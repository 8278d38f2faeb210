/*
 * Keeps the tree of elements, answers queries by walking it, and carries frame changes down it. A
 * parent owns its children, while parent_ is a bare pointer back, so the two must change together.
 * showFrame stores whether the element exists and what its tweens add, and the pose, bounds and
 * press queries read those stored values, so they answer for the last frame shown. A group hands
 * the frame on to its children, but a clip does not, since they follow its own timeline.
 */
#include "stage/element.h"

#include <algorithm>
#include <utility>

namespace pond {

Element& Element::add(std::unique_ptr<Element> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

// Needs a parent. The caller receives ownership, so dropping the result destroys the element and
// all it holds.
std::unique_ptr<Element> Element::detach() {
    const auto place = parent_->children_.begin() + index();
    // Ownership moves out before the erase, which would otherwise destroy this element inside its
    // own method.
    auto self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

int Element::index() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Element>::get) -
                            siblings.begin());
}

void Element::setIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + this->index();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Of A B C D, moving B to 3 rotates B C D into C D B; moving D to 1 rotates B C D into D B C.
    // The clamp above is what lets raise() pass the largest int.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

bool Element::isWithin(const Element& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::vector<Element*> Element::namedChildren() const {
    std::vector<Element*> named;
    for (const auto& child : children_) {
        // Tested before the name, so that an unnamed slot is not looked through like a group.
        if (child->isSlot) continue;
        if (child->name.empty()) {
            std::ranges::copy(child->namedChildren(), std::back_inserter(named));
        } else {
            named.push_back(child.get());
        }
    }
    return named;
}

Element* Element::find(std::string_view path) const {
    const size_t dot = path.find('.');
    Element* found = nullptr;
    for (Element* child : namedChildren()) {
        // The bottom namesake wins unless it is not showing and a later one is. The rest of the
        // path is then searched in that one alone, without falling back to another namesake.
        if (child->name == path.substr(0, dot) && (!found || (!found->showing() && child->showing())))
            found = child;
    }
    return found && dot != std::string_view::npos ? found->find(path.substr(dot + 1)) : found;
}

bool Element::showing() const {
    return visible && exists_ && (!parent_ || parent_->showing());
}

Pose Element::shownPose() const {
    if (motion.tweens.empty()) return pose;
    Pose shown = changed(pose, change_, 1);
    // Overlapping tweens add up, so the sum can leave the range: 0.8 with 0.5 added is cut back to
    // 1.
    shown.alpha = std::clamp(shown.alpha, 0.0, 1.0);
    shown.drawn = std::clamp(shown.drawn, 0.0, 1.0);
    return shown;
}

Matrix Element::toDisplay() const {
    const Matrix own = shownPose().matrix();
    return parent_ ? parent_->toDisplay() * own : own;
}

Box Element::bounds() const {
    return boundsUnder(toDisplay());
}

Box Element::boundsUnder(const Matrix& transform) const {
    Box box = drawing ? boundsOf(*drawing, transform) : Box{};
    for (const auto& child : children_) {
        // The transform is built up on the way down, which spares each child the climb to the root
        // that toDisplay() makes.
        if (child->exists_) box.add(child->boundsUnder(transform * child->shownPose().matrix()));
    }
    return mask ? box.within(mask->bounds(transform)) : box;
}

Path Element::outline() const {
    Path path;
    if (const auto* shape = std::get_if<Shape>(drawing.get())) path.append(shape->path, toDisplay());
    if (const auto* picture = std::get_if<Picture>(drawing.get())) {
        path.append(Path::rectangle(picture->box), toDisplay());
    }
    for (const auto& child : children_) {
        // A child's outline is already in display coordinates, so it is joined under the identity;
        // toDisplay() here would apply the transforms twice.
        if (child->exists_) path.append(child->outline(), {});
    }
    return path;
}

Element* Element::elementAt(Point point) {
    if (!visible || !exists_ || !pointerEnabled) return nullptr;
    const Matrix transform = shownPose().matrix();
    if (transform.flat()) return nullptr;
    const Point inside = transform.inverse() * point;
    if (mask && !mask->encloses(inside)) return nullptr;
    // Children lie above this element's own drawing and later ones above earlier, so the search
    // runs backwards and tries the own drawing last.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Element* hit = (*child)->elementAt(inside)) return hit;
    }
    return drawing && takesPressAt(*drawing, inside) ? this : nullptr;
}

void Element::setVisible(bool shown) {
    // Only a real change cues the clips; showing what is already shown leaves them running where
    // they are.
    if (std::exchange(visible, shown) != shown) cueClips(shown);
}

void Element::cueClips(bool shown) {
    for (const auto& child : children_) child->cueClips(shown);
    // Comes after the loop, so an element that does not play when shown still passes the cue to
    // those inside it.
    if (timeline.plays_ != Timeline::Plays::WhenShown) return;
    shown ? timeline.gotoAndPlay(2) : timeline.gotoAndStop(1);
}

void Element::restart() {
    // The clips inside go first, because this clip's first frame may run a script that sends them on.
    for (const auto& child : children_) {
        // Brings exists_ up to frame 1 before it is read below; it may still hold the answer for
        // the frame where the clip last stood.
        if (isClip) child->showFrame(1);
        if (child->exists_) child->restart();
    }
    if (isClip) timeline.restart();
}

void Element::showFrameInside(int frame) {
    for (const auto& child : children_) child->showFrame(frame);
}

void Element::showFrame(int frame) {
    const bool existed = std::exchange(exists_, motion.existsOn(frame));
    if (!motion.tweens.empty()) change_ = motion.changeOn(frame);
    // A group's children take the frame before restart() runs, because restart() reads their
    // exists_. With frames 5 to 10, the step from 4 to 5 restarts the element, 5 to 6 does not,
    // and 10 to 11 interrupts it.
    if (exists_ && !isClip) showFrameInside(frame);
    if (exists_ && !existed) restart();
    if (existed && !exists_) interruptClips();
}

void Element::interruptClips() {
    timeline.interrupt();
    for (const auto& child : children_) child->interruptClips();
}

}  // namespace pond
