// The judged drag board: pieces go onto targets of their kind, and the check button says whether they have.
#pragma once

#include "boards/drag/kind_match_part.h"
#include "boards/drag/sorting_part.h"
#include "frame/check_button.h"
#include "frame/scene_chrome.h"

namespace pond {

/// The debug lines that the judge writes.
struct JudgeTrace {
    enum class Line { Nothing, Word, BothNumbers, TargetNumber, BothKinds };

    Line match = Line::Word;
    Line mismatch = Line::Word;
    bool flags = false;  ///< One more line after judging.
    bool boxes = false;  ///< The number of each box of loose pieces found right, before the pairs.
};

struct KindMatchRow {
    enum class Extra {
        None,
        RevealOnSuccess,  ///< The pieces vanish, and a result clip `c` for each goes to frame 2.
        CueClip,          ///< `mc1` plays from "h1" on reset, and when the guide has been heard out.
        OpenerReplay,     ///< `_prev` makes the opener play again from frame 2.
        ResetHidesTargets,
    };

    LessonNumber lesson;
    std::string_view scene;
    KindMatchSettings match;
    SortingSettings loose;
    CheckPolicy check = CheckPolicy::ClipEnd;
    Extra extra = Extra::None;
    bool unscaled = false;  ///< The scene must place the pieces at scale 1.
    int scenery = 0;        ///< How many clips `c` the scene holds that the board leaves alone.
    JudgeTrace trace;
    ChromeOptions chrome;
};

class KindMatchBoard : public Behaviour {
public:
    KindMatchBoard(Scene& scene, const KindMatchRow& row);

    void audit() override;

private:
    bool panduan();
    void notePair(const Element& piece, const Element& target);
    void restartF();
    void setRevealed(bool revealed) const;
    void playCue() const;
    void replayOpener() const;

    Scene& scene_;
    const KindMatchRow& row_;
    SceneChrome chrome_;
    KindMatchPart match_;
    SortingPart loose_;
    CheckButton jiangli_;
    Group results_;
    Element* cue_ = nullptr;
    bool f1_ = false;  ///< Whether the last pair judged was of one kind.
};

}  // namespace pond
