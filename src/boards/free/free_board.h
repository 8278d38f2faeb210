// A board whose pieces the child moves about freely: they may grow, turn or snap, but nothing is judged.
#pragma once

#include "boards/free/die.h"
#include "boards/free/free_settings.h"
#include "frame/drag_piece.h"

namespace pond {

class FreeBoard : public Behaviour {
public:
    FreeBoard(Scene& scene, const FreeSettings& settings);

    void audit() override;

private:
    struct Range {
        const PieceRange& settings;
        DragPieces drag;
    };

    void addPieces(const PieceRange& range);
    void addDie();

    void down(Element& piece) const;
    void up(const PieceRange& range, Element& piece);
    void xuanzhuan(Element& piece, double step) const;
    void xuanzhuan(const TurnButton& button) const;
    void fanhuiF() const;
    void restartAmbience() const;

    Scene& scene_;
    const FreeSettings& settings_;
    Group spots_;
    std::vector<Range> ranges_;
    int n_ = 0;  ///< The number of the piece that was let go last. A reset does not forget it.
    std::optional<Die> shaizi_;
    SceneChrome chrome_;
};

}  // namespace pond
