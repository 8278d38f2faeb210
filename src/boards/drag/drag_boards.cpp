/*
 * Holds, as data, the drag boards that one class can run: a row names its lesson and scene, the
 * kinds of its pieces and targets, and whatever departs from the defaults in dropping, judging,
 * tracing and extras. dragBoards() turns the rows into scenes. In the kind lists the nth entry
 * belongs to the nth piece or target, so their order matters. A fixed scale applies when a piece
 * snaps on: in lesson 3's game1 a piece starts at scale 1, which `unscaled` demands, and shrinks
 * to 0.6. Designated initialisers must follow the order in which the fields are declared.
 */
#include "boards/drag/drag_boards.h"

#include "boards/drag/kind_match_board.h"

namespace pond {
namespace {

using enum CheckPolicy;
using enum HitTest;
using enum DropSnap::Scale;
using enum JudgeTrace::Line;
using enum KindMatchRow::Extra;
using enum KindMatchSettings::Targets;

// The trace for boards that log wrong pairs alone; the three rows of lesson 16 share it. A right
// pair writes nothing, and a wrong one writes the numbers in the names of the piece and the
// target, not their kinds: piece 3 on target 5 gives "3 5". Rows with no trace of their own keep
// the defaults of JudgeTrace. The short names here and in the table come from the `using enum`
// lines above, so no two of those enums may share an enumerator name.
constexpr JudgeTrace mismatchOnly{.match = Nothing, .mismatch = BothNumbers};

// These three tasks are each set by two lessons.
const KindMatchSettings oneToSix{
    .pieces = {1, 2, 3, 4, 5, 6}, .targets = {1, 2, 3, 4, 5, 6}, .piecePrefix = "m", .targetPrefix = "m"};
// Matched by kind, not by number: piece 2, of kind 6, belongs on target 3, and piece 3, of kind 9,
// on target 2, while 1 and 4 go to the targets of their own number. The game4 rows of lessons 22
// and 24 both use it, so an edit changes both boards. These shared settings must stay above the
// table, whose rows copy them: objects at namespace scope are initialised in the order in which
// the file defines them.
const KindMatchSettings fourCounts{.pieces = {3, 6, 9, 10}, .targets = {3, 9, 6, 10}};
// Pieces of one kind can stand in for each other: pieces 5 to 8 are all of kind 2 and fit targets
// 1, 8, 10 and 11 in any order. Both lists hold four of kind 2 and two each of kinds 1, 3, 4 and
// 5, so every piece has a place; a change to one list needs the like change in the other. Read in
// threes, the targets make 2 + 1 = 3, 4 + 1 = 5, 3 + 2 = 5 and 2 + 2 = 4. The game2 rows of
// lessons 25 and 26 share it.
const KindMatchSettings fourSumsToFive{.pieces = {1, 1, 3, 4, 2, 2, 2, 2, 3, 4, 5, 5},
                                       .targets = {2, 1, 3, 4, 1, 5, 3, 2, 5, 2, 2, 4}};

// clang-format off
const KindMatchRow boards[] = {
    {.lesson = LessonNumber{3}, .scene = "game1",
     .match = {.pieces = {1, 2, 3}, .targets = {1, 2, 3}, .drop = {.scale = Fixed, .fixedScale = 0.6}},
     .check = ResetOnly, .unscaled = true},
    {.lesson = LessonNumber{3}, .scene = "game3", .match = {.pieces = {2, 1, 4, 3}, .targets = {2, 1, 4, 3}},
     .check = ResetOnly},
    {.lesson = LessonNumber{4}, .scene = "game2",
     .match = {.pieces = {1, 2, 2, 3, 4, 6, 5, 5},
               .targets = {3, 4, 6, 1, 2, 5, 5, 2},
               .piecePrefix = "m", .targetPrefix = "m"}},
    {.lesson = LessonNumber{5}, .scene = "game1", .match = {.pieces = {6, 6, 6, 5, 7}, .targets = {6, 6, 6}},
     .check = ResetOnly},
    {.lesson = LessonNumber{5}, .scene = "game2", .match = oneToSix},
    {.lesson = LessonNumber{6}, .scene = "game2", .match = oneToSix},
    {.lesson = LessonNumber{6}, .scene = "game3",
     .match = {.pieces = {2, 3, 4, 5, 6}, .targets = {6, 5, 3, 4, 2}},
     .loose = {.last = 20, .rule = BoxCountRule{{2, 3, 4, 5, 6}}}},
    {.lesson = LessonNumber{6}, .scene = "game4",
     .match = {.pieces = {5, 3, 5, 3, 4, 2}, .targets = {5, 3, 4, 5, 3, 2}},
     .extra = RevealOnSuccess},
    {.lesson = LessonNumber{6}, .scene = "baobao",
     .match = {.pieces = {1, 3, 4, 5}, .targets = {1, 5, 3, 4}, .targetPrefix = "mb", .look = ShownAndPlay}},
    {.lesson = LessonNumber{8}, .scene = "game2",
     .match = {.pieces = {5, 3, 8, 3, 5, 8, 5, 4, 9, 4, 5, 9},
               .targets = {5, 3, 8, 3, 5, 8, 5, 4, 9, 4, 5, 9},
               .piecePrefix = "m", .targetPrefix = "m",
               .drop = {.test = PointInPiece}, .judgeTest = BoxOverlap}},
    {.lesson = LessonNumber{8}, .scene = "game3", .match = {.pieces = {2, 5, 6}, .targets = {5, 2, 6}}},
    {.lesson = LessonNumber{9}, .scene = "game2", .match = {.pieces = {4, 4, 5, 6}, .targets = {4, 5, 6, 4}}},
    {.lesson = LessonNumber{9}, .scene = "game4",
     .match = {.pieces = {2, 3, 4, 5, 6, 8}, .targets = {6, 4, 5, 3, 2, 8}}},
    {.lesson = LessonNumber{10}, .scene = "game1",
     .match = {.pieces = {2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1},
               .targets = {2, 8, 3, 7, 4, 6, 5, 5, 6, 4, 7, 3, 8, 2, 9, 1}}},
    {.lesson = LessonNumber{10}, .scene = "game3",
     .match = {.pieces = {5, 7, 3, 1, 9, 2, 8, 4, 6},
               .targets = {5, 7, 3, 1, 9, 2, 8, 4, 6},
               .drop = {.test = PointInPiece}},
     .loose = {.last = 50}},
    {.lesson = LessonNumber{11}, .scene = "game1",
     .match = {.pieces = {5, 2, 8, 4, 6, 10, 5, 2, 8, 4, 6, 10, 5, 5, 10, 10, 10, 10},
               .targets = {5, 2, 8, 4, 6, 10, 5, 2, 8, 4, 6, 10, 5, 5, 10, 10, 10, 10},
               .drop = {.test = PointInPiece}}},
    {.lesson = LessonNumber{11}, .scene = "game2",
     .match = {.pieces = {5, 4, 7, 1, 8, 3}, .targets = {5, 4, 7, 1, 8, 3}}},
    {.lesson = LessonNumber{13}, .scene = "game1",
     .match = {.pieces = {10, 1, 1, 1, 2, 2, 2, 2, 3, 5, 5, 7, 7, 8, 8},
               .targets = {10, 2, 8, 8, 1, 7, 7, 2, 5, 5, 3, 2, 2, 1, 1}}},
    {.lesson = LessonNumber{13}, .scene = "game3",
     .match = {.pieces = {1, 2, 4, 5, 7}, .targets = {7, 5, 4, 1, 2}}},
    {.lesson = LessonNumber{13}, .scene = "baobao",
     .match = {.pieces = {5, 4, 7, 9}, .targets = {7, 4, 9, 5}}},
    {.lesson = LessonNumber{15}, .scene = "game1",
     .match = {.pieces = {9, 9, 7, 5, 10}, .targets = {9, 10, 9, 7, 5}}},
    {.lesson = LessonNumber{15}, .scene = "game2",
     .match = {.pieces = {5, 4, 2, 2, 2, 2, 4, 4, 1, 6, 6, 6},
               .targets = {4, 2, 6, 4, 2, 6, 2, 2, 4, 5, 1, 6}}},
    {.lesson = LessonNumber{15}, .scene = "game3",
     .match = {.pieces = {1, 2, 3, 4, 7}, .targets = {3, 7, 4, 2, 1}}},
    {.lesson = LessonNumber{15}, .scene = "game4",
     .match = {.pieces = {9, 9, 7, 6, 2, 3, 4, 5, 9}, .targets = {9, 2, 7, 6, 3, 9}}},
    {.lesson = LessonNumber{15}, .scene = "baobao",
     .match = {.pieces = {8, 2, 7, 7, 7, 10}, .targets = {8, 2, 7, 7, 7, 10}}},
    {.lesson = LessonNumber{16}, .scene = "game2",
     .match = {.pieces = {8, 1, 6, 10, 1, 5, 8, 1, 7, 8, 1, 7, 9, 9, 9, 9},
               .targets = {8, 1, 6, 10, 1, 5, 8, 1, 7, 8, 1, 7},
               .drop = {.test = PointInPiece}},
     .trace = mismatchOnly},
    {.lesson = LessonNumber{16}, .scene = "game3",
     .match = {.pieces = {5, 5, 5, 5, 5, 3, 6, 8, 8, 4, 2, 2, 7, 7, 1},
               .targets = {3, 2, 5, 8, 7, 6, 4, 2, 5, 8, 7, 5, 5, 1, 5},
               .drop = {.test = PointInPiece}},
     .trace = mismatchOnly},
    {.lesson = LessonNumber{16}, .scene = "baobao",
     .match = {.pieces = {7, 5, 6, 3, 7, 10, 7, 8, 2, 1, 2, 1},
               .targets = {7, 1, 5, 6, 1, 3, 7, 2, 10, 7, 2, 8},
               .drop = {.test = PointInPiece}},
     .trace = mismatchOnly},
    {.lesson = LessonNumber{17}, .scene = "game1",
     .match = {.pieces = {3, 6, 7, 12, 13, 15, 17, 24, 25, 28, 29, 32, 35, 38, 39, 41, 42, 43, 47, 48},
               .targets = {3, 6, 7, 12, 13, 15, 17, 24, 25, 28, 29, 32, 35, 38, 39, 41, 42, 43, 47, 48},
               .drop = {.test = PointInPiece, .scale = Fixed, .fixedScale = 1.3}},
     .check = ClipEndNotOnReset, .trace = {.match = Nothing, .mismatch = Nothing}},
    {.lesson = LessonNumber{17}, .scene = "game3",
     .match = {.pieces = {4, 5, 6, 10, 13, 16, 17, 18, 19, 23, 24, 26, 27, 31, 32, 33, 34, 36, 41, 42, 46, 47, 50},
               .targets = {6, 5, 4, 10, 13, 16, 17, 18, 19, 23, 24, 26, 27, 31, 32, 33, 34, 36, 41, 42, 46, 47, 50},
               .drop = {.test = PointInPiece, .scale = OfTarget}},
     .check = ClipEndNotOnReset},
    {.lesson = LessonNumber{17}, .scene = "game4",
     .match = {.pieces = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
               .targets = {4, 5, 6, 1, 2, 3, 9, 7, 8, 10, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11},
               .drop = {.test = PointInPiece, .scale = OfTarget}}},
    {.lesson = LessonNumber{20}, .scene = "game2",
     .match = {.pieces = {5, 10, 6, 12, 1, 8}, .targets = {5, 10, 6, 12, 1, 8}}, .trace = {.flags = true}},
    {.lesson = LessonNumber{21}, .scene = "game1",
     .match = {.pieces = {4, 5, 6, 3, 2, 1}, .targets = {4, 5, 6, 3, 1, 2}}},
    {.lesson = LessonNumber{21}, .scene = "game2",
     .match = {.pieces = {1, 2, 3, 6, 4, 5}, .targets = {1, 2, 3, 6, 4, 5}}},
    {.lesson = LessonNumber{22}, .scene = "game3",
     .match = {.pieces = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, .targets = {8, 2, 10, 3, 7, 6, 1, 4, 9, 5}}},
    {.lesson = LessonNumber{22}, .scene = "game4", .match = fourCounts},
    {.lesson = LessonNumber{23}, .scene = "game2",
     .match = {.pieces = {1, 2, 3, 4, 1, 2, 3, 4},
               .targets = {1, 4, 4, 1, 2, 3, 3, 2},
               .drop = {.test = PointInPiece}},
     .trace = {.flags = true}},
    {.lesson = LessonNumber{23}, .scene = "game3",
     .match = {.pieces = {1, 1, 2, 2, 3, 3, 4, 4}, .targets = {1, 4, 2, 3, 3, 2, 4, 1}},
     .loose = {.pieceGroup = "a", .first = 9, .last = 18, .boxGroup = "c",
               .rule = GroupListRule{{{9, 10, 11, 12}, {13, 14, 15}, {16, 17}, {18}}}},
     .trace = {.match = TargetNumber, .boxes = true}},
    {.lesson = LessonNumber{24}, .scene = "game1",
     .match = {.pieces = {1, 1, 2, 2, 2, 3, 3, 4, 4},
               .targets = {1, 2, 3, 2, 2, 4, 3, 1, 4}, .targetPrefix = "bm"}},
    {.lesson = LessonNumber{24}, .scene = "game2",
     .match = {.pieces = {1, 1, 1, 1, 1, 2, 3, 3},
               .targets = {3, 1, 1, 3, 1, 2, 1, 1}, .targetPrefix = "bm"}},
    {.lesson = LessonNumber{24}, .scene = "game4", .match = fourCounts},
    {.lesson = LessonNumber{25}, .scene = "game2", .match = fourSumsToFive, .extra = OpenerReplay},
    {.lesson = LessonNumber{25}, .scene = "game3", .match = {.pieces = {1, 2, 2}, .targets = {1, 2, 2}},
     .check = ResetOnly},
    {.lesson = LessonNumber{26}, .scene = "game2", .match = fourSumsToFive, .extra = OpenerReplay},
    {.lesson = LessonNumber{26}, .scene = "baobao1",
     .match = {.pieces = {7, 2, 3, 4, 5}, .targets = {5, 2, 3}},
     .check = ResetOnly, .extra = CueClip},
    {.lesson = LessonNumber{27}, .scene = "game4", .match = {.pieces = {2, 3, 4}, .targets = {2, 4, 3}}},
    {.lesson = LessonNumber{28}, .scene = "game1",
     .match = {.pieces = {1, 2, 3, 4, 5, 6}, .targets = {1, 2, 3, 4, 5, 6}},
     .check = ResetOnly, .extra = ResetHidesTargets, .scenery = 6,
     .trace = {.match = BothKinds, .mismatch = BothKinds}},
};
// clang-format on

}  // namespace

// Some rows own vectors, so the table is filled while the program starts up. A call from the
// static initialiser of another file could come before that and read unfinished rows; call it from
// main() onwards.
std::vector<LessonScene> dragBoards() {
    std::vector<LessonScene> scenes;
    // A row may set loose pieces beside the matched ones, judged by box. In lesson 6's game3 the
    // counts 2 + 3 + 4 + 5 + 6 add up to 20, the number of its last loose piece. In lesson 23's
    // game3 the matched pieces end at 8 and the loose ones run from 9 to 18; the four lists name
    // each of these ten once, in rising order, as GroupListRule needs.
    addScenes<KindMatchBoard>(scenes, boards);
    return scenes;
}

}  // namespace pond
