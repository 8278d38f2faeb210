/*
 * Runs a board on which one card at a time is enlarged and traced. open_ ties it together: aFun()
 * sets it, shut() clears it, and ink() lets the pen draw only while it is set. Closing a card and
 * resetting the board both go through shut(), which also wipes the strokes.
 */
#include "boards/pen/trace_card_board.h"

#include "frame/reach_audit.h"

namespace pond {
namespace {

constexpr int cardCount = 12;
constexpr double openScale = 3;
constexpr LineStyle traceLine{3, lightBlueInk};

}  // namespace

TraceCardBoard::TraceCardBoard(Scene& scene, const ChromeRow& row)
    : scene_(scene), tool_(scene), strokes_(scene, [this] { return ink(); }), chrome_(scene, row.chrome) {
    // The layer was made above everything then shown. This brings it down to just over the pen.
    strokes_.layer().element().setIndex(tool_.pen().index() + 1);
    for (Element& clip : scene.group("a", cardCount)) {
        cards_.push_back({clip, scene.element(clip.name + ".mc"), scene.element(clip.name + "._close"),
                          clip.pose.position});
    }
    // A second loop, because the handlers keep references into cards_, and a push_back could move
    // the cards. The vector must not change after this; open_ points into it too.
    for (const Card& card : cards_) {
        card.face.on(Gesture::Tap, [this, &card] { aFun(card); });
        card.close.on(Gesture::Tap, [this] { fuwei(); });
        card.close.visible = false;
    }
    chrome_.onReset([this] { fanhuiF(); });
}

std::optional<LineStyle> TraceCardBoard::ink() const {
    return tool_.isPen() && !isClose() ? std::optional{traceLine} : std::nullopt;
}

void TraceCardBoard::aFun(const Card& card) {
    // While a card is open, taps on other cards do nothing, so shut() has only one card to put
    // back.
    if (!isClose()) return;
    open_ = &card;
    card.clip.pose.setScale(openScale);
    card.clip.pose.position = stageBox.centre();
    // The big card covers its neighbours but stays under the pen and the strokes.
    card.clip.putBelow(tool_.pen());
    card.close.visible = true;
    traceIsClose();
}

void TraceCardBoard::fuwei() {
    shut();
    traceIsClose();
}

void TraceCardBoard::fanhuiF() {
    shut();
    tool_.fangxia();
}

void TraceCardBoard::traceIsClose() const {
    scene_.trace(isClose() ? "true" : "false");
}

void TraceCardBoard::shut() {
    if (isClose()) return;
    open_->clip.pose.setScale(1);
    open_->clip.pose.position = open_->home;
    open_->close.visible = false;
    // Cleared only after the lines above have used it to put the card back.
    open_ = nullptr;
    strokes_.layer().clear();
}

void TraceCardBoard::audit() {
    for (const Card& card : cards_) {
        const Element& clip = card.clip;
        if (clip.pose.scaleX != 1 || clip.pose.scaleY != 1)
            scene_.fault(clip, clip.name + " must start at scale 1");
        auditReach(scene_, card.face);
        // Opens the card for real, so that its close button and the pen are tested with the big
        // card in place. Without the shut() below, the next aFun() would refuse.
        aFun(card);
        if (clip.bounds().within(stageBox) != clip.bounds())
            scene_.fault(clip, clip.name + " leaves the stage when it is three times as big");
        auditReach(scene_, card.close);
        tool_.audit();
        shut();
    }
}

}  // namespace pond
