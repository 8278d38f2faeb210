/*
 * Builds a board from whichever parts the settings name: pens, swatches, regions, strokes,
 * matching, sums, snapping pieces and dice. Taps on regions go through `regionTapped`, strokes ask
 * `ink` for their line style, and `panduan` gives the verdict for both the check button and the
 * cheer. Every part but the pen and the chrome is optional, so each use tests for it first. Reset
 * and next share `restore`.
 */
#include "boards/pen/pen_board.h"

#include "boards/drag/drag_audit.h"
#include "frame/reach_audit.h"

namespace pond {

// `settings` is kept by reference and read long after construction, so it must outlive the board.
PenBoard::PenBoard(Scene& scene, const PenSettings& settings)
    : scene_(scene), settings_(settings), chrome_(scene, settings.chrome), tool_(scene, settings.pen) {
    addPenWork();
    addOtherWork();
    addJudge();
    chrome_.onReset([this] { restartF(); }, settings.resetSound);
    if (settings.onNext != OnNext::Leave) chrome_.beforeNext([this] { tidyForNext(); });
}

void PenBoard::addPenWork() {
    tool_.afterPickUp([this] { pickedUp(); });
    if (settings_.extras == PenExtras::TraceAndHush) tool_.afterTrayTap([this] { chrome_.hush(); });
    // The swatches come before the regions, which need their number to know how many frames to ask
    // for. Without swatches that number is 0.
    if (settings_.swatches) swatches_.emplace(scene_, *settings_.swatches, tool_);
    if (settings_.regions) {
        regions_.emplace(scene_, *settings_.regions, swatches_ ? swatches_->group().size() : 0);
        regions_->group().on(Gesture::Tap, [this](Element& region) { regionTapped(region); });
    }
    if (settings_.strokes) addStrokes(*settings_.strokes);
}

void PenBoard::addStrokes(const StrokeSettings& settings) {
    // The style is asked for through a callback, so it can follow the pen and colour of the
    // moment.
    strokes_.emplace(scene_, [this] { return ink(); });
    chrome_.raiseSuccessor();
    if (settings.mask.empty()) return;
    Element& ss = scene_.element(settings.mask);
    strokes_->layer().maskWith(ss);
    ss.visible = false;
}

void PenBoard::addOtherWork() {
    if (settings_.match) match_.emplace(scene_, *settings_.match);
    if (settings_.sums) sums_.emplace(scene_, *settings_.sums);
    if (settings_.snapPieces > 0) {
        snapTargets_ = scene_.group("b", settings_.snapPieces);
        hideTargets(snapTargets_);
        // The lambda reads the member `snapTargets_` at each drop, so the targets must stay filled
        // for as long as pieces can be dragged.
        snapPieces_.emplace(scene_, scene_.group("a", settings_.snapPieces),
                            [this](Element& piece) { DropSnap{}.drop(piece, snapTargets_); });
    }
    if (settings_.dice > 0) dice_.emplace(scene_, scene_.group("c", settings_.dice));
}

void PenBoard::addJudge() {
    if (settings_.cheer == Cheer::AfterRegionTap) feedback_.emplace(scene_, WhileShowing::Ignore);
    if (!settings_.reward.empty()) {
        xiang_ = &scene_.element(settings_.reward);
        scene_.needFrames(*xiang_, 2);
    }
    if (!settings_.check) return;
    // Asking for the verdict has a side effect: a right answer turns the reward to frame 2, where
    // it stays until `restore`.
    jiangli_.emplace(scene_, *settings_.check, [this] {
        const bool right = panduan();
        if (right && xiang_) xiang_->timeline.gotoAndStop(2);
        return right;
    });
}

void PenBoard::pickedUp() {
    Element& pen = tool_.pen(tool_.inHand());
    if (settings_.extras == PenExtras::TraceAndHush) scene_.trace(std::to_string(tool_.inHand()));
    // Puts the strokes right under the pen in hand: with the pen at index 12, the layer is set to
    // 11.
    if (strokes_ && settings_.stacking == Stacking::OverStrokes)
        strokes_->layer().element().setIndex(pen.index() - 1);
    if (settings_.stacking == Stacking::OnTop) {
        // The order matters: the successor is raised last so that it stays above the pen.
        pen.raise();
        chrome_.raiseSuccessor();
    }
}

void PenBoard::regionTapped(Element& region) {
    // A board with swatches ignores the pen until a colour is chosen; one without swatches needs
    // only the pen.
    if (tool_.isPen() && (!swatches_ || swatches_->isSe())) regions_->shangse(region, chosenColour());
    // This runs even when the tap coloured nothing. `feedback_` exists only under
    // Cheer::AfterRegionTap.
    if (feedback_) cheerIfDone();
}

/// The verdict is traced even while the last one's animation keeps it from being shown.
void PenBoard::cheerIfDone() {
    scene_.trace(regions_->frames());
    if (!panduan()) return;
    if (!feedback_->makeWay()) return scene_.trace("dui");
    feedback_->show(Verdict::Right);
}

// Gives no style when nothing may be drawn. Call it only on a board with stroke settings.
std::optional<LineStyle> PenBoard::ink() const {
    const StrokeSettings& strokes = *settings_.strokes;
    const int number = strokes.inkBy == InkBy::Pen ? tool_.inHand() : chosenColour();
    // The test for 0 must come before the lookup, as number 2 reads `inks[1]` and 0 would read
    // before the start. An empty entry marks a pen or colour that leaves no line.
    if (tool_.inHand() == 0 || number == 0 || !strokes.inks[number - 1]) return std::nullopt;
    return LineStyle{strokes.width, *strokes.inks[number - 1]};
}

// Parts that the board lacks count as right. Strokes, snapped pieces and dice have no say in the
// verdict.
bool PenBoard::panduan() const {
    if (match_ && !match_->solved()) return false;
    if (sums_ && !sums_->panduan()) return false;
    return !regions_ || regions_->solved();
}

/// The pen stays in hand, and the colour chosen.
void PenBoard::restartF() {
    restore();
    if (jiangli_) jiangli_->reset();
    if (settings_.penOnReset == PenOnReset::StartLook) tool_.pen().timeline.gotoAndStop(1);
}

// Leaves the pens, the chosen colour and the check button alone, so that both callers can add what
// they need.
void PenBoard::restore() {
    if (regions_) regions_->reset();
    if (strokes_) strokes_->layer().clear();
    if (match_) match_->reset();
    if (sums_) sums_->reset();
    if (snapPieces_) snapPieces_->sendHome();
    if (dice_) dice_->rest();
    if (xiang_) xiang_->timeline.gotoAndStop(1);
}

void PenBoard::tidyForNext() {
    tool_.fangxia();
    // Restoring clears the strokes too; any other setting that gets here clears nothing but the
    // strokes.
    if (settings_.onNext == OnNext::Restore) return restore();
    if (strokes_) strokes_->layer().clear();
}

void PenBoard::audit() {
    tool_.audit();
    if (swatches_) auditReach(scene_, swatches_->group());
    if (regions_) regions_->audit();
    if (match_) match_->audit();
    if (sums_) sums_->audit();
    // Checks the layout with the same DropSnap rule that the drops use, so the two must change
    // together.
    if (snapPieces_) auditLayout(scene_, snapPieces_->pieces(), snapTargets_, DropSnap{});
}

}  // namespace pond
