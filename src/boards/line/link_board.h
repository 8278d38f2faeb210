// The engine of every line-matching board: links, at times a second task, and one check and reset for all.
#pragma once

#include "boards/drag/kind_match_part.h"
#include "boards/line/link_part.h"
#include "frame/check_button.h"
#include "frame/scene_chrome.h"

namespace pond {

/// What `_next` does to the board, and so what the child finds on coming back.
enum class NextCleanUp {
    NextLoadOnly,      ///< Nothing: the successor covers the lines.
    NextClearLines,    ///< The lines go, but their links stay locked and still count.
    NextFullReset,     ///< A reset.
    NextResetNoRearm,  ///< A reset that leaves the check button as it is.
};

/// What a reset does to the glow of an item that was pending.
enum class ResetGlow { Stays, ClearedFromB };

struct LinkBoardSettings {
    LessonNumber lesson;
    std::string_view scene;
    LinkSettings links;
    std::optional<LinkSettings> secondLinks;
    std::optional<KindMatchSettings> drag;
    /// The items' symbols in number order, where the rule compares kinds.
    std::vector<std::string_view> aSymbols;
    std::vector<std::string_view> bSymbols;
    CheckPolicy check = CheckPolicy::ResetOnly;
    VerdictSound verdictSound = VerdictSound::Silent;
    ResetSound resetSound = ResetSound::Click;
    ResetGlow resetGlow = ResetGlow::Stays;
    NextCleanUp next = NextCleanUp::NextLoadOnly;
    ChromeOptions chrome;
};

class LinkBoard : public Behaviour {
public:
    LinkBoard(Scene& scene, const LinkBoardSettings& settings);

    void audit() override;

private:
    bool panduan() const;
    void restartF();
    void startOver();
    void cleanUpForNext();

    Scene& scene_;
    const LinkBoardSettings& settings_;
    SceneChrome chrome_;
    DrawLayer sp_;
    LinkPart links_;
    std::optional<LinkPart> secondLinks_;
    std::optional<KindMatchPart> drag_;
    CheckButton jiangli_;
};

}  // namespace pond
