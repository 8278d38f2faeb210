// Boards on which the child picks one of a few answers by dragging a marker to it.
#pragma once

#include "boards/rules/rule_board.h"
#include "frame/drag_piece.h"

namespace pond {

struct MarkerSettings {
    LessonNumber lesson;
    std::string_view scene;
    int answers = 0;
    int rightAnswer = 0;
    ChromeOptions chrome;
};

/// The tick `gou` snaps onto one of the answers a1, a2, ...
class TickBoard : public RuleBoard {
public:
    TickBoard(Scene& scene, const MarkerSettings& settings);

    void audit() override;

private:
    bool panduan() const override;
    void restore() override { gou_.sendHome(); }

    const MarkerSettings& settings_;
    Group answers_;
    DragPieces gou_;
};

/// The marker a1 makes the options b1, b2, ... that it is dropped over appear, and jumps back.
class MarkBoard : public RuleBoard {
public:
    MarkBoard(Scene& scene, const MarkerSettings& settings);

    void audit() override;

private:
    void dropMark(const Element& marker) const;
    bool panduan() const override;
    void restore() override;

    const MarkerSettings& settings_;
    Group options_;
    DragPieces marker_;
};

}  // namespace pond
