/*
 * Describes each free board as one row of settings and has freeBoards() turn the rows into lesson
 * scenes run by FreeBoard. What a release, a double tap or a reset does is chosen by fields, so a
 * board that needs nothing new takes a row and no code of its own. A lesson may have several rows
 * with different scenes, as lesson 1 does with renzhi2, game1, game3 and baobao. FreeBoard keeps
 * references into its settings, and the table lasts until the program ends.
 */
#include "boards/free/free_boards.h"

#include "boards/free/free_board.h"

namespace pond {
namespace {

using enum OnDoubleTap;

// A field left out keeps its default, so a range without releaseScale is not resized on release.
// Ranges that split a group must meet: lesson 17 has a1 to a36 as plain pieces, and a37 to a50 as
// pieces that take scale 1 when let go and 0.61 on a reset. The kinds serve only the audit: in
// game1 of lesson 1, piece a1 has kind 3, which spot b3 pictures, yet it may snap onto any spot. A
// row with a turn button has one range, since the button turns pieces of the first range only.
const FreeSettings boards[] = {
    // Exploring.
    {.lesson = LessonNumber{1},
     .scene = "renzhi2",
     .pieces = {{.last = 12, .releaseScale = 1.5, .resetScale = 1}},
     .turnButton = TurnButton{.step = 45}},
    {.lesson = LessonNumber{2}, .scene = "renzhi2", .pieces = {{.last = 4, .doubleTap = Turn45}}},
    {.lesson = LessonNumber{3}, .scene = "renzhi2", .pieces = {{.last = 40}}},
    {.lesson = LessonNumber{4}, .scene = "renzhi2", .pieces = {{.last = 69, .releaseScale = 2}}},
    {.lesson = LessonNumber{5},
     .scene = "renzhi2",
     .pieces = {{.last = 71, .releaseScale = 1.5, .doubleTap = Turn90}},
     .prev = OnPrev::RestartAmbience},
    {.lesson = LessonNumber{6}, .scene = "renzhi2", .pieces = {{.last = 70}}},
    {.lesson = LessonNumber{7},
     .scene = "renzhi2",
     .pieces = {{.last = 105, .releaseScale = 1.5, .doubleTap = Turn90}}},
    {.lesson = LessonNumber{8}, .scene = "renzhi2", .pieces = {{.last = 63, .releaseScale = 2}}},
    {.lesson = LessonNumber{9}, .scene = "renzhi2", .pieces = {{.last = 104, .releaseScale = 2}}},
    {.lesson = LessonNumber{10},
     .scene = "renzhi2",
     .pieces = {{.last = 55, .releaseScale = 1, .doubleTap = Turn90}}},
    {.lesson = LessonNumber{11},
     .scene = "renzhi2",
     .pieces = {{.last = 62, .releaseScale = 2, .doubleTap = Turn90}}},
    {.lesson = LessonNumber{12}, .scene = "renzhi2", .pieces = {{.last = 32, .releaseScale = 2.5}}},
    {.lesson = LessonNumber{13}, .scene = "renzhi2", .pieces = {{.last = 70, .releaseScale = 2}}},
    {.lesson = LessonNumber{14}, .scene = "renzhi2", .pieces = {{.last = 170, .releaseScale = 2}}},
    {.lesson = LessonNumber{15}, .scene = "renzhi2", .pieces = {{.last = 180, .releaseScale = 2}}},
    {.lesson = LessonNumber{16}, .scene = "renzhi2", .pieces = {{.last = 76, .releaseScale = 2}}},
    {.lesson = LessonNumber{17},
     .scene = "renzhi2",
     .pieces = {{.last = 36},
                {.first = 37, .last = 50, .releaseScale = 1, .resetScale = 0.61, .doubleTap = Turn90}}},
    {.lesson = LessonNumber{19},
     .scene = "renzhi2",
     .pieces = {{.last = 4}, {.first = 5, .last = 6, .doubleTap = SwitchLook}}},
    {.lesson = LessonNumber{20}, .scene = "renzhi2", .pieces = {{.last = 26}}},
    {.lesson = LessonNumber{21},
     .scene = "renzhi2",
     .pieces = {{.last = 4}},
     .turnButton = TurnButton{.step = 90, .reset = ResetRotation::Kept, .trace = "aa"},
     .chrome = {.onGuide = Narration::Stop}},
    {.lesson = LessonNumber{22}, .scene = "renzhi2", .pieces = {{.last = 65, .releaseScale = 1.6}}},
    {.lesson = LessonNumber{23}, .scene = "renzhi2", .pieces = {{.last = 60, .releaseScale = 2}}},
    {.lesson = LessonNumber{24}, .scene = "renzhi2", .pieces = {{.last = 40}}},
    {.lesson = LessonNumber{25}, .scene = "renzhi2", .pieces = {{.last = 75, .releaseScale = 1.8}}},
    {.lesson = LessonNumber{26}, .scene = "renzhi2", .pieces = {{.last = 65}}},
    {.lesson = LessonNumber{27}, .scene = "renzhi2", .pieces = {{.last = 120}}},

    // Snapping.
    {.lesson = LessonNumber{1},
     .scene = "game1",
     .pieces = {{.last = 4, .kinds = {3, 4, 2, 1}, .snaps = true}},
     .spots = {.count = 4, .shown = Spots::Hidden, .kinds = {2, 1, 3, 4}}},
    {.lesson = LessonNumber{1},
     .scene = "game3",
     .pieces = {{.last = 5, .kinds = {1, 2, 3, 4, 5}, .snaps = true, .doubleTap = Turn90}},
     .spots = {.count = 5, .shown = Spots::Hidden, .kinds = {2, 3, 1, 4, 5}}},
    {.lesson = LessonNumber{23},
     .scene = "game1",
     .pieces = {{.letters = "b", .last = 8, .snaps = true}, {.last = 5}},
     .spots = {.letters = "c", .count = 8, .test = HitTest::PointInTarget},
     .resetSound = ResetSound::Silent},
    {.lesson = LessonNumber{24},
     .scene = "game3",
     .pieces = {{.last = 24, .snaps = true}, {.first = 25, .last = 37}},
     .spots = {.count = 8}},

    // With a die.
    {.lesson = LessonNumber{14},
     .scene = "game2",
     .pieces = {{.last = 4, .snaps = true}, {.letters = "b", .last = 40, .snaps = true}},
     .spots = {.letters = "d", .count = 8},
     .die = true},
    {.lesson = LessonNumber{14}, .scene = "game4", .pieces = {{.last = 4}}, .die = true},

    // Games and challenges with no rules.
    {.lesson = LessonNumber{1}, .scene = "baobao", .pieces = {{.last = 8}}, .press = OnPress::Raise},
    {.lesson = LessonNumber{2},
     .scene = "baobao",
     .pieces = {{.last = 6, .doubleTap = Turn90}},
     .resetSound = ResetSound::Silent},
    {.lesson = LessonNumber{2},
     .scene = "game1",
     .pieces = {{.last = 6, .doubleTap = Turn90}},
     .tracesTurns = true},
    {.lesson = LessonNumber{2},
     .scene = "game3",
     .pieces = {{.last = 6, .doubleTap = Turn90}},
     .tracesTurns = true},
    {.lesson = LessonNumber{12}, .scene = "game1", .pieces = {{.last = 20}}},
    {.lesson = LessonNumber{12}, .scene = "game3", .pieces = {{.last = 8}}},
    {.lesson = LessonNumber{22}, .scene = "game1", .pieces = {{.last = 54}}},
    {.lesson = LessonNumber{23},
     .scene = "baobao",
     .pieces = {{.last = 4}, {.letters = "b", .last = 4}, {.letters = "c", .last = 5}}},
};

}  // namespace

// The rows hold vectors, so the table is filled at run time during static initialisation. Another
// file's static initialiser must not call this, as the order between files is not fixed. Each call
// builds a new list, which the caller owns.
std::vector<LessonScene> freeBoards() {
    std::vector<LessonScene> scenes;
    // The template argument picks the behaviour for the whole table, so a board that needs another
    // class belongs in another table.
    addScenes<FreeBoard>(scenes, boards);
    return scenes;
}

}  // namespace pond
