// A board with a pen, put together from the parts that its settings name.
#pragma once

#include "boards/free/die.h"
#include "boards/pen/pen_settings.h"

namespace pond {

class PenBoard : public Behaviour {
public:
    PenBoard(Scene& scene, const PenSettings& settings);

    void audit() override;

private:
    void addPenWork();
    void addStrokes(const StrokeSettings& settings);
    void addOtherWork();
    void addJudge();

    void pickedUp();
    void regionTapped(Element& region);
    void cheerIfDone();
    // A board without swatches has no part to ask, so its chosen colour is 0.
    int chosenColour() const { return swatches_ ? swatches_->chosen() : 0; }
    std::optional<LineStyle> ink() const;
    bool panduan() const;

    void restartF();
    void restore();
    void tidyForNext();

    Scene& scene_;
    // Kept by reference, so the row must outlive the board. The tables in pen_boards.cpp do, as
    // they last for the whole run of the program.
    const PenSettings& settings_;
    SceneChrome chrome_;
    PenTool tool_;

    // The optional parts start empty. Test one before using it, as chosenColour() does, because
    // reading through an empty optional is undefined.
    std::optional<ColourSwatches> swatches_;
    std::optional<ColourRegions> regions_;
    std::optional<PenStroke> strokes_;
    std::optional<KindMatchPart> match_;
    std::optional<SumToNinePart> sums_;
    std::optional<DragPieces> snapPieces_;
    Group snapTargets_;
    std::optional<LockedDice> dice_;

    std::optional<CheckButton> jiangli_;
    std::optional<FeedbackPlayer> feedback_;
    // Null until an element is assigned, so it needs a test before use.
    Element* xiang_ = nullptr;
};

}  // namespace pond
