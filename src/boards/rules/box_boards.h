// Boards whose pieces stay where they are let go, and are judged by the boxes they overlap.
#pragma once

#include "boards/drag/sorting_part.h"
#include "boards/rules/rule_board.h"

namespace pond {

struct BoxSettings {
    LessonNumber lesson;
    std::string_view scene;
    int pieces = 0;  ///< `a1`, `a2`, ...
    BoxRule rule;    ///< What the boxes `b1`, `b2`, ... must hold.
    CheckPolicy check = CheckPolicy::ClipEnd;
    ChromeOptions chrome;
};

class BoxBoard : public RuleBoard {
public:
    BoxBoard(Scene& scene, const BoxSettings& settings);

    void audit() override { boxes_.audit(); }

private:
    bool panduan() const override { return boxes_.jiance(); }
    void restore() override { boxes_.reset(); }

    const SortingSettings sorting_;
    SortingPart boxes_;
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
