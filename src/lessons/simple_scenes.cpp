/*
 * Lists the scenes that need only settings and no code of their own, and turns each entry into a
 * lesson scene with a factory for its behaviour. The catalogue calls `simpleScenes` once for each
 * catalogue it builds and numbers the rows as they come. A lesson and scene name may appear only
 * once across all these tables, or the catalogue throws.
 */
#include "lessons/simple_scenes.h"

#include "lessons/narrated_scene.h"
#include "lessons/reveal_board.h"
#include "shell/pager_host.h"

namespace pond {
namespace {

using enum NarratedSettings::Form;
using enum RevealSettings::Form;
using Extra = NarratedSettings::Extra;

// Each of these lessons gets a `qingjing` scene with default settings. A lesson whose `qingjing`
// needs an extra, such as 8 or 9, belongs in `narratedScenes` instead; in both lists its path
// would clash.
constexpr LessonNumber plainStories[] = {
    LessonNumber{1},  LessonNumber{2},  LessonNumber{3},  LessonNumber{4},  LessonNumber{6},
    LessonNumber{7},  LessonNumber{10}, LessonNumber{11}, LessonNumber{12}, LessonNumber{13},
    LessonNumber{14}, LessonNumber{16}, LessonNumber{17}, LessonNumber{19}, LessonNumber{20},
    LessonNumber{21}, LessonNumber{22}, LessonNumber{24}, LessonNumber{25}, LessonNumber{27},
    LessonNumber{28}};

// Fields left out keep their defaults, so the first four rows are `qingjing` stories. An animated
// row must set `filmEnd`, which is otherwise 0, and an extra needs its parts in the scene file,
// such as the clip `mc`.
constexpr NarratedSettings narratedScenes[] = {
    {.lesson = LessonNumber{8}, .extra = Extra::ReplayedClip},
    {.lesson = LessonNumber{9}, .extra = Extra::AmbientLoop},
    {.lesson = LessonNumber{18}, .extra = Extra::Drift},
    {.lesson = LessonNumber{26}, .extra = Extra::GuideEndClip},
    {.lesson = LessonNumber{16}, .scene = "game1", .form = Game1},
    {.lesson = LessonNumber{18}, .scene = "game3"},
    {.lesson = LessonNumber{19}, .scene = "game3", .chrome = {.guide = "s_g4"}},
    {.lesson = LessonNumber{25},
     .scene = "game1",
     .form = Animated,
     .chrome = {.introDelay = 1000ms, .guide = ""},
     .filmEnd = 949},
    {.lesson = LessonNumber{26}, .scene = "game1", .form = Animated, .chrome = {.guide = ""}, .filmEnd = 989},
};

// `marks` counts the `a` marks alone: 5 in the pair form means ten spots to tap.
constexpr RevealSettings revealBoards[] = {
    {.lesson = LessonNumber{28}, .scene = "renzhi1", .form = Pair, .marks = 3},
    {.lesson = LessonNumber{28}, .scene = "renzhi2", .form = Pair, .marks = 5},
    {.lesson = LessonNumber{28}, .scene = "baobao", .form = Single, .marks = 8},
};

constexpr ChromeRow pagerHosts[] = {
    {.lesson = LessonNumber{7}, .scene = "baobao", .chrome = {.guide = ""}},
    {.lesson = LessonNumber{26}, .scene = "baobao", .chrome = {.guide = ""}},
};

}  // namespace

std::vector<LessonScene> simpleScenes() {
    std::vector<LessonScene> scenes;
    // The order of these steps sets the row numbers that the catalogue's messages quote, so a row
    // added early shifts the later ones.
    addScenes<NarratedScene>(scenes, narratedScenes);
    addScenes<RevealBoard>(scenes, revealBoards);
    for (const LessonNumber lesson : plainStories) {
        // The factory runs long after this loop, so it holds its own copy of `lesson`.
        scenes.push_back({lesson, "qingjing", [lesson](Scene& scene) {
                              return std::make_unique<NarratedScene>(scene,
                                                                     NarratedSettings{.lesson = lesson});
                          }});
    }
    addScenes<PagerHost>(scenes, pagerHosts);
    return scenes;
}

}  // namespace pond
