// A board whose boxes swallow the pieces dropped on them, with buttons that switch between ways of sorting.
#pragma once

#include <set>

#include "boards/rules/rule_board.h"
#include "frame/drag_piece.h"

namespace pond {

struct BoxListSettings {
    struct Mode {
        int firstBox = 0;
        int lastBox = 0;
        std::vector<int> ownBoxes;  ///< The box in which each piece belongs.
    };

    LessonNumber lesson;
    std::string_view scene;
    std::vector<Mode> modes;  ///< Chosen by b1, b2, ... The board starts in the first.
    ChromeOptions chrome;
};

class BoxListBoard : public RuleBoard {
public:
    BoxListBoard(Scene& scene, const BoxListSettings& settings);

    void audit() override;

private:
    using Mode = BoxListSettings::Mode;

    void bFun(const Element& button);
    void enter(const Mode& mode);
    void dropIntoBox(Element& piece);
    bool panduan() const override;
    void restore() override;

    const BoxListSettings& settings_;
    const Mode* mode_ = nullptr;
    const Sound& sd_;
    Group boxes_;
    DragPieces pieces_;
    std::set<int> ca_;  ///< The numbers of the pieces that went into their own box.
};

}  // namespace pond
