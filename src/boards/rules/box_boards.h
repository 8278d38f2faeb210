// Boards whose pieces stay where they are let go, and are judged by the boxes they overlap.
#pragma once

#include "boards/rules/rule_board.h"
#include "frame/drag_piece.h"

namespace pond {

struct BoxSettings {
    enum class Sort {
        Any,
        EvenThenOdd,  ///< b1 takes only pieces with even numbers, and b2 only those with odd ones.
    };

    LessonNumber lesson;
    std::string_view scene;
    std::vector<int> counts;  ///< How many pieces each box must hold. There are none to spare.
    Sort sort = Sort::Any;
    CheckPolicy check = CheckPolicy::ClipEnd;
    ChromeOptions chrome;
};

class BoxBoard : public RuleBoard {
public:
    BoxBoard(Scene& scene, const BoxSettings& settings);

    void audit() override;

private:
    bool panduan() const override;
    void restore() override { pieces_.sendHome(); }

    const BoxSettings& settings_;
    Group boxes_;
    DragPieces pieces_;
};

struct BoxTagSettings {
    LessonNumber lesson;
    std::string_view scene;
    std::vector<int> pieceKinds;
    std::vector<std::string_view> tags;  ///< The two-letter `biaoji` of each kind.
    ChromeOptions chrome;
};

/// The pieces are sorted by their tag's first letter into b1 and b2, or by its second into c1 and c2.
/// Each pair of boxes has a check button, and both give the same verdict.
class BoxTagBoard : public RuleBoard {
public:
    BoxTagBoard(Scene& scene, const BoxTagSettings& settings);

    void audit() override;

private:
    bool panduan() const override;
    void restore() override { pieces_.sendHome(); }

    const BoxTagSettings& settings_;
    Group b_;
    Group c_;
    DragPieces pieces_;
};

}  // namespace pond
