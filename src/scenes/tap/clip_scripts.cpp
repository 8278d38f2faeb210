/*
 * Gives two kinds of clip their stops and jumps by hanging handlers on numbered frames. Each
 * function first checks that the scene file has the frames it relies on, and reports a fault if a
 * clip or label is not where it should be.
 */
#include "scenes/tap/clip_scripts.h"

namespace pond {
namespace {

constexpr int introEnd = 100;
constexpr int captionEnd = 46;
constexpr int firstPartEnd = 258;
constexpr int secondPartEnd = 302;

void stopOn(Timeline& clip, int frame) {
    clip.onFrame(frame, [&clip] { clip.stop(); });
}

// Searches depth first through unnamed children that exist. It looks inside plain holders but not
// inside clips, so a clip nested in another clip is not found.
Element* introClipIn(const Element& holder) {
    for (const auto& child : holder.children()) {
        if (!child->name.empty() || !child->exists()) continue;
        if (child->timeline.playing() && child->timeline.totalFrames() >= introEnd) return child.get();
        if (Element* inner = child->isClip ? nullptr : introClipIn(*child)) return inner;
    }
    return nullptr;
}

}  // namespace

void gatedBoardClip(Scene& scene) {
    Element& mc = scene.element("mc");
    scene.needFrames(mc, 2);
    // `mc` waits on its first frame until the intro clip inside it ends.
    mc.timeline.stop();
    mc.timeline.onFrame(2, [&scene] { scene.trace("aaaa"); });

    Element* intro = introClipIn(mc);
    if (!intro)
        return scene.fault(mc, R"(the first <frame> of mc needs an unnamed <clip plays="yes" frames="100">)");
    stopOn(intro->timeline, introEnd);
    // Frame 100 has two handlers: one stops the intro, and this one moves `mc` on.
    intro->timeline.onFrame(introEnd, [&mc] { mc.timeline.gotoAndStop(2); });
}

void twoPartClip(Scene& scene) {
    Element& b1 = scene.element("b1");
    scene.needFrames(b1, secondPartEnd);
    // A missing label counts as 0 and fails. At 258 or earlier, playing from `f2` would run into
    // the first stop and never reach the second part; 259 and 302 both pass.
    if (const int f2 = b1.timeline.frameOf("f2").value_or(0); f2 <= firstPartEnd || f2 > secondPartEnd) {
        scene.fault(b1, R"(b1 needs the label "f2" on one of the frames 259 to 302)");
    }
    b1.timeline.stop();
    stopOn(b1.timeline, firstPartEnd);
    stopOn(b1.timeline, secondPartEnd);
    b1.timeline.onFrame(captionEnd, [&c1 = scene.element("c1")] { c1.setVisible(false); });
}

}  // namespace pond
