// Boards of rows that make a sum: by themselves, or beside items to link.
#pragma once

#include "boards/line/link_part.h"
#include "boards/rules/rule_board.h"
#include "boards/rules/sum_pairs_part.h"

namespace pond {

struct SumPairsBoardSettings {
    LessonNumber lesson;
    std::string_view scene;
    SumPairsSettings sums;
    int props = 0;  ///< Things to try the sums with. They are dragged freely and never judged.
    ChromeOptions chrome;
};

class SumPairsBoard : public RuleBoard {
public:
    SumPairsBoard(Scene& scene, const SumPairsBoardSettings& settings);

    void audit() override { sums_.audit(); }

private:
    bool panduan() const override { return sums_.holds(); }
    void restore() override;

    SumPairsPart sums_;
    DragPieces props_;
};

struct LinePlusSumSettings {
    LessonNumber lesson;
    std::string_view scene;
    LinkSettings links;
    SumPairsSettings sums;
    ChromeOptions chrome;
};

class LinePlusSumBoard : public RuleBoard {
public:
    LinePlusSumBoard(Scene& scene, const LinePlusSumSettings& settings);

    void audit() override;

private:
    bool panduan() const override { return links_.holds() && sums_.holds(); }
    void restore() override;

    DrawLayer sp_;
    LinkPart links_;
    SumPairsPart sums_;
};

}  // namespace pond
