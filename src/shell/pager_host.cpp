/*
 * Swaps one slot between two sibling pages, starting with the first; `_next` is hidden on the
 * second page, which has none after it, and returns with `_prev`.
 */
#include "shell/pager_host.h"

namespace pond {

PagerHost::PagerHost(Scene& scene, const ChromeRow& row)
    : scene_(scene), next_(scene.element("_next")), chrome_(scene, row.chrome), ld_(scene) {
    ld_.open(scene.sibling("baobao1"));
    next_.on(Gesture::Tap, [this] { nextF(); });
    scene.onTap("_prev", [this] { prevF(); });
}

void PagerHost::nextF() {
    ld_.open(scene_.sibling("baobao2"));
    next_.visible = false;
    scene_.DJ();
}

void PagerHost::prevF() {
    ld_.open(scene_.sibling("baobao1"));
    next_.visible = true;
    scene_.DJ();
}

}  // namespace pond
