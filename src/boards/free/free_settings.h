// The settings that tell one free board from another.
#pragma once

#include "boards/drag/drop_snap.h"
#include "frame/scene_chrome.h"

namespace pond {

enum class OnPress { KeepOrder, Raise };
enum class OnDoubleTap { Nothing, Turn45, Turn90, SwitchLook };
enum class ResetRotation { Upright, Kept };
enum class Spots { AsPlaced, Hidden };
enum class OnPrev { Close, RestartAmbience };

/// The spots that a released piece snaps onto. Any piece suits any spot, and a spot holds any number.
struct SnapSpots {
    std::string_view letters = "b";
    int count = 0;
    HitTest test = HitTest::PointInPiece;
    Spots shown = Spots::AsPlaced;
    std::vector<int> kinds;  ///< Of the piece that each spot pictures, where it pictures one.
};

/// Pieces that behave alike: a whole group, or a numbered range of one.
struct PieceRange {
    std::string_view letters = "a";
    int first = 1;
    int last = 0;
    std::vector<int> kinds;              ///< Only where the spots picture the pieces.
    std::optional<double> releaseScale;  ///< Absolute: a second release changes nothing.
    std::optional<double> resetScale;    ///< In place of the scales that the pieces start with.
    bool snaps = false;
    OnDoubleTap doubleTap = OnDoubleTap::Nothing;

    bool turns() const { return doubleTap == OnDoubleTap::Turn45 || doubleTap == OnDoubleTap::Turn90; }
};

/// `_rotation`, which turns the piece that was released last. Its board has a single range, from `a1`.
struct TurnButton {
    double step = 0;
    ResetRotation reset = ResetRotation::Upright;
    std::string_view trace;
};

struct FreeSettings {
    LessonNumber lesson;
    std::string_view scene;
    std::vector<PieceRange> pieces;
    OnPress press = OnPress::KeepOrder;
    SnapSpots spots;
    std::optional<TurnButton> turnButton;
    bool tracesTurns = false;  ///< A double tap writes the piece's new rotation to the trace.
    bool die = false;
    ResetSound resetSound = ResetSound::Click;
    ChromeOptions chrome;
    OnPrev prev = OnPrev::Close;

    bool resetsRotationOf(const PieceRange& range) const {
        return range.turns() || (turnButton && turnButton->reset == ResetRotation::Upright);
    }
};

}  // namespace pond
