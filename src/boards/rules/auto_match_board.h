// A board with no check button: a target takes a piece of its own kind at once, and the last piece wins.
#pragma once

#include "frame/drag_piece.h"
#include "frame/feedback_player.h"
#include "frame/scene_chrome.h"

namespace pond {

struct AutoMatchSettings {
    /// How a target shows that it has taken a piece.
    enum class Fill {
        Appear,  ///< It is transparent until then.
        Play,    ///< It rests on frame 1 until then, and plays from frame 2.
    };
    enum class AfterDrop { Stay, GoHome };

    LessonNumber lesson;
    std::string_view scene;
    std::vector<int> pieceKinds;
    std::vector<std::string_view> targetSymbols;
    Fill fill = Fill::Appear;
    AfterDrop afterDrop = AfterDrop::Stay;
    ChromeOptions chrome;
};

class AutoMatchBoard : public Behaviour {
public:
    AutoMatchBoard(Scene& scene, const AutoMatchSettings& settings);

    void audit() override;

private:
    void up(Element& piece);
    void dropAccept(Element& piece) const;
    void fill(Element& target) const;
    void emptyTargets() const;
    bool panduan() const;
    void panding();
    void restartF() const;

    Scene& scene_;
    const AutoMatchSettings& settings_;
    SceneChrome chrome_;
    FeedbackPlayer feedback_;
    Group targets_;
    DragPieces pieces_;
};

}  // namespace pond
