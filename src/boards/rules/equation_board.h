// A board on which number cards complete b1 + b2 + b3 = b4.
#pragma once

#include "boards/rules/rule_board.h"
#include "frame/drag_piece.h"

namespace pond {

struct EquationSettings {
    LessonNumber lesson;
    std::string_view scene;
    std::vector<int> cardKinds;
    int total = 0;
    ChromeOptions chrome;
};

class EquationBoard : public RuleBoard {
public:
    EquationBoard(Scene& scene, const EquationSettings& settings);

    void audit() override;

private:
    bool panduan() const override;
    void restore() override { cards_.sendHome(); }

    const EquationSettings& settings_;
    Group slots_;
    DragPieces cards_;
};

}  // namespace pond
