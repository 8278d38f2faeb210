/*
 * Describes the tap scenes as data and hands them out as lesson scenes. Each row of `table` names
 * the steps for the start, a tap, the reset and the way on; `TapScene` joins `sound`, `tap` and
 * the item's `byItem` list into one sequence. Fields left out keep their defaults from
 * `TapSettings`: scene `renzhi1`, two items, the tap sound, no gate and no reset. A lesson may
 * have two rows, which then differ in `scene`.
 */
#include "scenes/tap/tap_scenes.h"

#include "scenes/tap/tap_scene.h"

namespace pond {
namespace {

using namespace effect;
using enum TapSettings::Life;

// Order within a list matters, as steps run from left to right. In lesson 3 a tap on item 2 runs
// Hush, Rewind of all `mc.a` and `mc.b` clips, Voice `s_huang`, then Play `mc.b2`; a Rewind after
// the Play would put the clip straight back on frame 1. In lesson 23 Restore precedes SlideApart,
// so that a pair always sets out from its first place. Lesson 16 uses Show, so both pictures can
// stand together, whereas ShowOnly in lesson 10 leaves one. Designated fields must follow the
// order of their declaration in `TapSettings`.
std::vector<TapSettings> table() {
    // Hush leads, so that it silences what came before and not this tap's own sound. In lesson 19
    // item 2 runs Hush, TapSound, Show `b2`, Voice `s_hw2`.
    const TapEffects afterHush{Hush{}, TapSound{}};
    // Has to be given explicitly: a row that leaves `sound` out gets the tap sound by default.
    const TapEffects silent;
    // clang-format off
    return {
        {.lesson = LessonNumber{1}, .items = 7,
         .tap = {Play{"b#"}},
         .reset = {Rewind{"b1..7"}}, .chrome = {.onNext = Narration::Stop}},
        {.lesson = LessonNumber{3}, .items = 4, .gate = "mc", .sound = {Hush{}},
         .tap = {Rewind{"mc.a1..3 mc.b1..3"}},
         .byItem = {{Voice{"s_hong"}, Play{"mc.b1"}},
                    {Voice{"s_huang"}, Play{"mc.b2"}},
                    {Voice{"s_lan"}, Play{"mc.b3"}},
                    {Voice{"s_zong"}}},
         .reset = {Rewind{"mc.a1..3 mc"}}, .script = gatedBoardClip},
        {.lesson = LessonNumber{4}, .start = {Hide{"b1..7"}},
         .tap = {Hide{"b1..7"}, Restore{"b1..7"}},
         .byItem = {{ReshowLater{"b1..6"}}, {ReshowLater{"b1..7"}}},
         .reset = {Restore{"b1..7"}, Hide{"b1..7"}}, .draggable = "b1..7"},
        {.lesson = LessonNumber{5}, .scene = "qingjing", .start = {Hide{"c1"}},
         .tap = {Play{"b1 b2"}},
         .byItem = {{Hide{"c1"}}, {Show{"c1"}}}, .life = Ambience},
        {.lesson = LessonNumber{5}, .start = {Hide{"mc1 mc2"}},
         .byItem = {{Show{"mc1 b1 b2"}, Hide{"mc2 c1"}}, {Show{"mc1 mc2"}, Hide{"c1 b1 b2"}}},
         .reset = {Hide{"mc1 mc2"}, Show{"c1 b1 b2"}}, .life = Ambience},
        {.lesson = LessonNumber{6}, .items = 1, .start = {Hide{"mc"}},
         .tap = {Show{"mc"}},
         .reset = {Hide{"mc"}}},
        {.lesson = LessonNumber{7}, .items = 7, .start = {Hide{"c1..7"}},
         .tap = {Hide{"mc b1 b2"}, GoToItem{"b1 b2", +1}, ReshowLater{"b1 b2"}},
         .reset = {Rewind{"b1 b2"}, Show{"mc"}}},
        {.lesson = LessonNumber{8}, .start = {Hide{"b1 b2"}},
         .tap = {ShowOnly{"b#", "b1 b2"}, Rewind{"mc1 mc2"}, GoTo{"mc#", 2}},
         .reset = {Hide{"b1 b2"}}},
        {.lesson = LessonNumber{9}, .start = {Hide{"b1 b2"}},
         .tap = {ShowOnly{"b#", "b1 b2"}},
         .reset = {Replay{"mc"}, Hide{"b1 b2"}}},
        {.lesson = LessonNumber{10}, .start = {Hide{"b1 b2"}},
         .tap = {ShowOnly{"b#", "b1 b2"}},
         .reset = {Hide{"b1 b2"}}},
        {.lesson = LessonNumber{11},
         .byItem = {{Toggle{"b1", "b2"}}, {Toggle{"b2", "b1"}}},
         .reset = {Rewind{"b1 b2"}}},
        {.lesson = LessonNumber{12}, .items = 3,
         .tap = {GoToItem{"mc", +1}},
         .reset = {Rewind{"mc"}}, .chrome = {.onNext = Narration::Stop}},
        {.lesson = LessonNumber{13}, .start = {Hide{"b2"}},
         .byItem = {{Hide{"b2"}, Play{"b1"}}, {Show{"b2"}}},
         .reset = {Hide{"b2"}, Rewind{"b1"}}},
        {.lesson = LessonNumber{14}, .items = 3,
         .tap = {Play{"b#"}, Rewind{"c#"}},
         .reset = {Rewind{"b1..3"}, Replay{"c1..3"}}},
        {.lesson = LessonNumber{15}, .scene = "qingjing",
         .tap = {GoToItem{"mc", 0}}},
        {.lesson = LessonNumber{15}, .start = {Hide{"b1 b2"}},
         .tap = {ShowOnly{"b#", "b1 b2"}},
         .reset = {Hide{"b1 b2"}}},
        {.lesson = LessonNumber{16}, .start = {Hide{"b1 b2"}},
         .tap = {Show{"b#"}},
         .reset = {Hide{"b1 b2"}}},
        {.lesson = LessonNumber{17}, .sound = silent,
         .byItem = {{Sink{"hehua", "mc"}}, {Play{"mc"}}},
         .reset = {Lift{"hehua", "mc"}, Rewind{"mc"}}, .next = {Rewind{"mc"}}},
        {.lesson = LessonNumber{18}, .items = 12, .start = {PointerOff{"b1..12"}}, .sound = silent,
         .tap = {PlayIfResting{"b#"}},
         .reset = {Rewind{"b1..12"}}, .life = Drifting},
        {.lesson = LessonNumber{19}, .start = {Hide{"b1 b2"}}, .sound = afterHush,
         .tap = {Show{"b#"}, Voice{"s_hw#"}},
         .reset = {Hide{"b1 b2"}}},
        {.lesson = LessonNumber{20}, .items = 5, .start = {Hide{"b1..5"}}, .sound = afterHush,
         .tap = {ShowOnly{"b#", "b1..5"}, Voice{"s_hw#"}},
         .reset = {Hide{"b1..5"}}},
        {.lesson = LessonNumber{21}, .items = 1, .start = {Hide{"b1"}}, .sound = afterHush,
         .tap = {Show{"b1"}, Voice{"s_hw1"}},
         .reset = {Hide{"b1"}}},
        {.lesson = LessonNumber{22},
         .tap = {VoiceLater{"s_s#"}},
         .byItem = {{Rewind{"mc"}, Play{"mc.mc"}}, {Play{"mc"}}},
         .reset = {Rewind{"mc"}}},
        {.lesson = LessonNumber{23}, .scene = "qingjing", .items = 4,
         .tap = {Restore{"b1..4 c1..4"}, SlideApart{30}}},
        {.lesson = LessonNumber{23}, .items = 4,
         .tap = {Restore{"b1..4 c1..4"}, SlideApart{15}},
         .reset = {EndSlide{}, Restore{"b1..4 c1..4"}}},
        {.lesson = LessonNumber{24}, .items = 3,
         .tap = {ShowOnly{"b#", "b1..3"}, Play{"b#"}},
         .reset = {Rewind{"b1..3"}, Show{"b1..3"}}},
        {.lesson = LessonNumber{25}, .start = {Hide{"mc1 mc4"}},
         .tap = {Hide{"mc2 mc3"}, Show{"mc1 mc4"}},
         .reset = {Show{"mc2 mc3"}, Hide{"mc1 mc4"}}},
        {.lesson = LessonNumber{26}, .start = {Hide{"c1 c2"}},
         .tap = {ShowOnly{"c#", "c1 c2"}, LockItem{}},
         .byItem = {{Play{"b1"}}, {PlayLabel{"b1", "f2"}}},
         .reset = {Hide{"c1 c2"}, Rewind{"b1"}}, .script = twoPartClip},
        {.lesson = LessonNumber{27},
         .byItem = {{Play{"b1.mc b2.mc"}}, {Play{"c1"}}},
         .reset = {Rewind{"b1.mc b2.mc c1"}}},
    };
    // clang-format on
}

}  // namespace

std::vector<LessonScene> tapScenes() {
    // Static because each `TapScene` keeps a reference to its row. The rows are built on the first
    // call and shared by later ones; a local vector would leave the scenes with dangling settings.
    static const std::vector<TapSettings> rows = table();
    std::vector<LessonScene> scenes;
    addScenes<TapScene>(scenes, rows);
    return scenes;
}

}  // namespace pond
