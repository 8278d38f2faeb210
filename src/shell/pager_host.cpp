#include "shell/pager_host.h"

namespace pond {

PagerHost::PagerHost(Scene& scene)
    : scene_(scene), next_(scene.element("_next")), chrome_(scene, {.guide = ""}), ld_(scene) {
    show(Page::First);
    next_.on(Gesture::Tap, [this] { turnTo(Page::Second); });
    scene.onTap("_prev", [this] { turnTo(Page::First); });
}

void PagerHost::turnTo(Page page) {
    show(page);
    scene_.DJ();
}

void PagerHost::show(Page page) {
    ld_.open(scene_.sibling(page == Page::First ? "baobao1" : "baobao2"));
    next_.visible = page == Page::First;
}

}  // namespace pond
