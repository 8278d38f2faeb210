// One row of the table of pen boards: a pen, and whichever other parts the board has.
#pragma once

#include "boards/drag/kind_match_part.h"
#include "boards/pen/colour_regions.h"
#include "boards/pen/colour_swatches.h"
#include "boards/pen/pen_stroke.h"
#include "boards/pen/sum_to_nine_part.h"
#include "frame/check_button.h"
#include "frame/scene_chrome.h"

namespace pond {

/// Where a pen that is picked up lies in the stacking order.
enum class Stacking {
    AsPlaced,
    OnTop,
    OverStrokes,  ///< The pen keeps its place, and the strokes go under it.
};

/// What else a tap on a pen or a tray does.
enum class PenExtras { None, TraceAndHush };

enum class InkBy { Pen, Swatch };

struct StrokeSettings {
    double width = 3;
    /// By the number of the pen in hand or of the chosen swatch. A pen with no ink does not draw.
    std::vector<std::optional<Colour>> inks{redInk};
    InkBy inkBy = InkBy::Pen;
    std::string_view mask;  ///< The element, itself unseen, inside which alone the strokes show.
};

enum class PenOnReset { KeepsLook, StartLook };

/// A board that draws must put its pen down, because strokes hear the pointer through the successor.
enum class OnNext {
    Leave,
    ClearStrokes,  ///< And put the pen down.
    Restore,       ///< Put the pen down and everything back, but do not arm the check button.
};

/// A board without a check button may still cheer, after every tap that finds its regions right.
enum class Cheer { Never, AfterRegionTap };

struct PenSettings {
    LessonNumber lesson;
    std::string_view scene;
    PenSetup pen;
    Stacking stacking = Stacking::AsPlaced;
    PenExtras extras = PenExtras::None;

    std::optional<SwatchSettings> swatches;
    std::optional<RegionSettings> regions;  ///< The first pen colours them.
    std::optional<StrokeSettings> strokes;
    std::optional<KindMatchSettings> match;
    std::optional<SumPairsSettings> sums;  ///< Tiles that go in pairs, each pair making `rule.total`.
    int snapPieces = 0;  ///< Pieces `a` that snap onto as many hidden targets `b`, and are not judged.
    int dice = 0;        ///< Group `c`.

    std::optional<CheckSettings> check;
    Cheer cheer = Cheer::Never;
    std::string_view reward;  ///< A clip that shows its frame 2 from a right verdict until the reset.
    PenOnReset penOnReset = PenOnReset::KeepsLook;
    ResetSound resetSound = ResetSound::Click;
    OnNext onNext = OnNext::Leave;
    ChromeOptions chrome;
};

}  // namespace pond
