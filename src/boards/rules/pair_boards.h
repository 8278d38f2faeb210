// Boards whose pieces snap onto targets and are judged pair by pair: by kind and turn, or by odd and even.
#pragma once

#include "boards/rules/rule_board.h"
#include "frame/drag_piece.h"

namespace pond {

struct RotationPairSettings {
    LessonNumber lesson;
    std::string_view scene;
    std::vector<int> pieceKinds;
    std::vector<int> targetKinds;
    ChromeOptions chrome;
};

/// A double tap gives a piece a quarter turn. It must lie as its transparent target does.
class RotationPairBoard : public RuleBoard {
public:
    RotationPairBoard(Scene& scene, const RotationPairSettings& settings);

    void audit() override;

private:
    bool panduan() const override;
    void restore() override;

    const RotationPairSettings& settings_;
    Group targets_;
    DragPieces pieces_;
};

struct ParityPairSettings {
    LessonNumber lesson;
    std::string_view scene;
    int count = 0;
    ChromeOptions chrome;
};

/// Odd-numbered pieces go on odd-numbered targets, and even on even.
class ParityPairBoard : public RuleBoard {
public:
    ParityPairBoard(Scene& scene, const ParityPairSettings& settings);

    void audit() override;

private:
    bool panduan() const override;
    void restore() override { pieces_.sendHome(); }

    Group targets_;
    DragPieces pieces_;
};

}  // namespace pond
