#include "boards/pen/pen_board.h"

#include "boards/drag/drag_audit.h"
#include "frame/reach_audit.h"

namespace pond {

PenBoard::PenBoard(Scene& scene, const PenSettings& settings)
    : scene_(scene), settings_(settings), chrome_(scene), tool_(scene, settings.pen) {
    addPenWork();
    addOtherWork();
    addJudge();
    chrome_.onReset([this] { restartF(); }, settings.resetSound);
    if (settings.onNext != OnNext::Leave) chrome_.beforeNext([this] { tidyForNext(); });
}

void PenBoard::addPenWork() {
    tool_.afterPickUp([this] { pickedUp(); });
    if (settings_.extras == PenExtras::TraceAndHush) tool_.afterTrayTap([this] { chrome_.hush(); });
    if (settings_.palette) palette_.emplace(scene_, *settings_.palette, tool_);
    if (settings_.regions) {
        regions_.emplace(scene_, *settings_.regions, palette_ ? palette_->swatches().size() : 0);
        regions_->group().on(Gesture::Tap, [this](Element& region) { regionTapped(region); });
    }
    if (settings_.strokes) addStrokes(*settings_.strokes);
}

void PenBoard::addStrokes(const StrokeSettings& settings) {
    strokes_.emplace(scene_, [this] { return ink(); });
    chrome_.raiseSuccessor();
    if (settings.mask.empty()) return;
    Element& ss = scene_.element(settings.mask);
    strokes_->layer().maskWith(ss);
    ss.visible = false;
}

void PenBoard::addOtherWork() {
    if (settings_.match) match_.emplace(scene_, *settings_.match);
    if (const auto& sums = settings_.sums) {
        const int tiles = sums_.emplace(scene_, *sums).tiles().size();
        totalTiles_ = scene_.group(sums->tiles, tiles - sums->extraSlots + 1, tiles);
        totalSlots_ = scene_.group("d", sums->rule.rows + 1, sums->rule.rows + sums->extraSlots);
    }
    if (settings_.snapPieces > 0) {
        snapTargets_ = scene_.group("b", settings_.snapPieces);
        hideTargets(snapTargets_);
        snapPieces_.emplace(scene_, scene_.group("a", settings_.snapPieces),
                            [this](Element& piece) { DropSnap{}.drop(piece, snapTargets_); });
    }
    if (settings_.dice > 0) dice_.emplace(scene_, scene_.group("c", settings_.dice), Roll::Locked);
}

void PenBoard::addJudge() {
    if (settings_.cheer == Cheer::AfterRegionTap) cheering_.emplace(scene_, WhileShowing::Ignore);
    if (!settings_.reward.empty()) {
        xiang_ = &scene_.element(settings_.reward);
        scene_.needFrames(*xiang_, 2);
    }
    if (!settings_.check) return;
    jiangli_.emplace(scene_, *settings_.check, [this] {
        const bool right = panduan();
        if (right && xiang_) xiang_->timeline.gotoAndStop(2);
        return right;
    });
}

void PenBoard::pickedUp() {
    Element& pen = tool_.pen(tool_.inHand());
    if (settings_.extras == PenExtras::TraceAndHush) scene_.trace(std::to_string(tool_.inHand()));
    if (settings_.stacking == Stacking::OverStrokes) strokes_->layer().element().setIndex(pen.index() - 1);
    if (settings_.stacking == Stacking::OnTop) {
        pen.raise();
        chrome_.raiseSuccessor();
    }
}

void PenBoard::regionTapped(Element& region) {
    if (tool_.isPen()) regions_->shangse(region, chosenColour());
    if (!cheering_) return;
    scene_.trace(regions_->frames());
    if (panduan() && cheering_->makeWay()) cheering_->show(Verdict::Right);
}

std::optional<LineStyle> PenBoard::ink() const {
    const StrokeSettings& strokes = *settings_.strokes;
    const int number = strokes.inkBy == InkBy::Pen ? tool_.inHand() : chosenColour();
    if (tool_.inHand() == 0 || number == 0 || !strokes.inks[number - 1]) return std::nullopt;
    return LineStyle{strokes.width, *strokes.inks[number - 1]};
}

bool PenBoard::panduan() const {
    if (match_ && !match_->solved()) return false;
    if (sums_ && !(sums_->holds() && KindPairRule{}.holds(totalTiles_, totalSlots_))) return false;
    return !regions_ || regions_->solved();
}

/// The pen stays in hand, and the colour chosen.
void PenBoard::restartF() {
    restore();
    if (jiangli_) jiangli_->reset();
    if (settings_.penOnReset == PenOnReset::StartLook) tool_.pen().timeline.gotoAndStop(1);
}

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
    strokes_->layer().clear();
    if (settings_.onNext == OnNext::Restore) restore();
}

void PenBoard::audit() {
    tool_.audit();
    if (palette_) auditReach(scene_, palette_->swatches());
    if (regions_) regions_->audit();
    if (match_) match_->audit();
    if (sums_) {
        sums_->audit();
        auditSymbols(scene_, totalSlots_, "mc", std::vector(totalSlots_.size(), settings_.sums->rule.total));
    }
    if (snapPieces_) auditLayout(scene_, snapPieces_->pieces(), snapTargets_, DropSnap{});
}

}  // namespace pond
