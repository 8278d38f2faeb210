#include "lessons/simple_scenes.h"

#include "lessons/narrated_scene.h"
#include "lessons/reveal_board.h"
#include "shell/pager_host.h"

namespace pond {
namespace {

using enum NarratedSettings::Form;
using enum RevealSettings::Form;
using Extra = NarratedSettings::Extra;

constexpr int plainStories[] = {1, 2, 3, 4, 6, 7, 10, 11, 12, 13, 14, 16, 17, 19, 20, 21, 22, 24, 25, 27, 28};

constexpr NarratedSettings narratedScenes[] = {
    {.lesson = 8, .extra = Extra::ReplayedClip},
    {.lesson = 9, .extra = Extra::AmbientLoop},
    {.lesson = 18, .extra = Extra::Drift},
    {.lesson = 26, .extra = Extra::GuideEndClip},
    {.lesson = 16, .scene = "game1", .form = Game1},
    {.lesson = 18, .scene = "game3"},
    {.lesson = 19, .scene = "game3", .chrome = {.guide = "s_g4"}},
    {.lesson = 25,
     .scene = "game1",
     .form = Animated,
     .chrome = {.introDelay = 1000ms, .guide = ""},
     .filmEnd = 949},
    {.lesson = 26, .scene = "game1", .form = Animated, .chrome = {.guide = ""}, .filmEnd = 989},
};

constexpr RevealSettings revealBoards[] = {
    {.lesson = 28, .scene = "renzhi1", .form = Pair, .marks = 3},
    {.lesson = 28, .scene = "renzhi2", .form = Pair, .marks = 5},
    {.lesson = 28, .scene = "baobao", .form = Single, .marks = 8},
};

constexpr ChromeRow pagerHosts[] = {
    {.lesson = 7, .scene = "baobao", .chrome = {.guide = ""}},
    {.lesson = 26, .scene = "baobao", .chrome = {.guide = ""}},
};

}  // namespace

std::vector<LessonScene> simpleScenes() {
    std::vector<LessonScene> scenes;
    addScenes<NarratedScene>(scenes, narratedScenes);
    addScenes<RevealBoard>(scenes, revealBoards);
    for (const int lesson : plainStories) {
        scenes.push_back({lesson, "qingjing", [](Scene& scene) {
                              return std::make_unique<NarratedScene>(scene, NarratedSettings{});
                          }});
    }
    addScenes<PagerHost>(scenes, pagerHosts);
    return scenes;
}

}  // namespace pond
