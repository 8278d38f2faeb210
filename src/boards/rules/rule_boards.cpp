/*
 * Holds the data of the rule boards and turns it into a list of lesson scenes. A table entry
 * describes one scene, and `ruleBoards` joins each table to the board class that plays it. Several
 * of those boards keep a reference to their entry instead of a copy, so the entries must outlive
 * them, as objects at namespace scope do.
 */
#include "boards/rules/rule_boards.h"

#include "boards/rules/auto_match_board.h"
#include "boards/rules/box_boards.h"
#include "boards/rules/box_list_board.h"
#include "boards/rules/equation_board.h"
#include "boards/rules/marker_boards.h"
#include "boards/rules/number_bonds_board.h"
#include "boards/rules/pair_boards.h"
#include "boards/rules/sum_boards.h"

namespace pond {
namespace {

using enum Collection;

// clang-format off
const AutoMatchSettings autoMatchBoards[] = {
    {.lesson = LessonNumber{1}, .scene = "game2", .pieceKinds = {6, 3, 1, 2, 5, 7, 4},
     .targetSymbols = {"mc1", "mc2", "mc4", "mc3", "mc5", "mc6", "mc7"},
     .afterDrop = AutoMatchSettings::AfterDrop::GoHome},
    {.lesson = LessonNumber{1}, .scene = "game4", .pieceKinds = {1, 2, 3, 4, 5, 6, 7},
     .targetSymbols = {"mc1", "mc2", "mc4", "mc6", "mc3", "mc7", "mc5"}},
    {.lesson = LessonNumber{24}, .scene = "baobao", .pieceKinds = {2, 3, 3, 4, 4, 4},
     .targetSymbols = {"ma4", "mb4", "md4", "me3", "mf3", "mg2"}, .fill = AutoMatchSettings::Fill::Play},
};

// Kinds are listed in number order. In the first scene a3, of kind 1, matches b1 or b4; in the
// second, b1 or b3.
const RotationPairSettings rotationPairBoards[] = {
    {.lesson = LessonNumber{2}, .scene = "game2", .pieceKinds = {1, 2, 1, 2}, .targetKinds = {1, 2, 2, 1}},
    {.lesson = LessonNumber{2}, .scene = "game4", .pieceKinds = {1, 2, 1, 2}, .targetKinds = {1, 2, 1, 2}},
};

const ParityPairSettings parityPairBoards[] = {{.lesson = LessonNumber{22}, .scene = "baobao", .count = 10}};

const MarkerSettings tickBoards[] = {
    {.lesson = LessonNumber{3}, .scene = "baobao", .answers = 3, .rightAnswer = 3},
};

const MarkerSettings markBoards[] = {
    {.lesson = LessonNumber{17}, .scene = "baobao", .answers = 4, .rightAnswer = 1},
};

// The figures in each rule add up to its pieces: 2 + 3 + 5 + 4 = 14 and 3 + 4 = 7.
const BoxSettings boxBoards[] = {
    {.lesson = LessonNumber{4}, .scene = "game4", .pieces = 14, .rule = BoxCountRule{{2, 3, 5, 4}}},
    {.lesson = LessonNumber{5}, .scene = "baobao", .pieces = 7, .rule = BoxParityRule{{3, 4}},
     .check = CheckPolicy::ResetOnly},
};

// By first letter, pieces 3 and 4 ("ly") part from the other six; by second letter, pieces 5 and 6
// ("hf") do.
const BoxTagSettings boxTagBoards[] = {
    {.lesson = LessonNumber{12}, .scene = "baobao",
     .pieceKinds = {1, 1, 2, 2, 3, 3, 1, 1}, .tags = {"hy", "ly", "hf"}},
};

// Each `ownBoxes` needs one entry for each of the six pieces, in number order: a2 belongs in c3 in
// the first mode and in c5 in the second.
const BoxListSettings boxListBoards[] = {
    {.lesson = LessonNumber{12}, .scene = "game4",
     .modes = {{.firstBox = 1, .lastBox = 3, .ownBoxes = {1, 3, 2, 1, 2, 3}},
               {.firstBox = 4, .lastBox = 5, .ownBoxes = {4, 5, 4, 5, 4, 5}}}},
};

// This must stand above the tables that copy it, because objects here are initialised in the order
// of their definitions.
const std::vector<int> oneToEightTwice{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};
const SumPairsSettings ninePage{.kinds = oneToEightTwice, .rule = {.rows = 8, .total = 9, .collection = CollectByPush}};

// Each scene has two tiles for each row. In lesson 7's "game1" the numbers 1 to 7 must fill eight
// rows, so 4 + 4 = 8 is made twice; that takes four tiles of kind 4 and the exemption.
const SumPairsBoardSettings sumPairsBoards[] = {
    {.lesson = LessonNumber{4}, .scene = "game1",
     .sums = {.kinds = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5},
              .rule = {.rows = 5, .total = 6, .collection = CollectByPush}},
     .props = 6},
    {.lesson = LessonNumber{7}, .scene = "game1",
     .sums = {.kinds = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 5, 6, 7, 4, 4, 4},
              .rule = {.rows = 8, .total = 8, .collection = CollectByPush, .exemptKind = 4}},
     .props = 8},
    {.lesson = LessonNumber{7}, .scene = "game2",
     .sums = {.kinds = oneToEightTwice,
              .rule = {.rows = 8, .total = 9,
                       .fixedKinds = {{2, {1, 8}}, {4, {2, 7}}, {6, {3, 6}}, {8, {4, 5}}}}}},
    {.lesson = LessonNumber{7}, .scene = "game4",
     .sums = {.kinds = oneToEightTwice, .rule = {.rows = 8, .total = 9}},
     .props = 9},
    {.lesson = LessonNumber{7}, .scene = "baobao2", .sums = ninePage},
    {.lesson = LessonNumber{26}, .scene = "baobao2", .sums = ninePage},
};

// Row 2 must be 5 + 5 = 10. The numbers 2 to 8 fill only seven of the eight rows, so 5 stands
// twice in each column and is exempt.
const LinePlusSumSettings linePlusSumBoards[] = {
    {.lesson = LessonNumber{10}, .scene = "game4", .links = {.a = 4, .b = 4, .rule = MadeLinksRule{}},
     .sums = {.tiles = "e", .kinds = {2, 3, 4, 5, 5, 6, 7, 8, 2, 3, 4, 5, 5, 6, 7, 8},
              .rule = {.rows = 8, .total = 10, .exemptKind = 5,
                       .fixedKinds = {{2, {5}}, {4, {3, 7}}, {6, {4, 6}}, {8, {2, 8}}}}}},
};

// Five bonds of six slots and the double's two make 32 slots, one for each tile.
const NumberBondsSettings numberBondsBoards[] = {
    {.lesson = LessonNumber{8}, .scene = "game1",
     .tileKinds = {6, 6, 2, 3, 5, 3, 2, 5, 2, 5, 7, 5, 2, 7, 2, 7, 9, 7, 2, 9, 1, 2, 3, 2, 1, 3, 2, 6, 8, 6, 2, 8},
     .bonds = {{"b", "c", 2, 3}, {"d", "e", 2, 5}, {"g", "h", 2, 7}, {"i", "j", 1, 2}, {"k", "l", 2, 6}},
     .doubled = 6},
};

// Two cards of kind 2 allow 1 + 2 + 2 = 5; 2 + 3 with an empty slot also makes 5.
const EquationSettings equationBoards[] = {
    {.lesson = LessonNumber{20}, .scene = "game4", .cardKinds = {1, 2, 3, 5, 2, 6, 7}, .total = 5},
};
// clang-format on

}  // namespace

// The board class is named in each call because the settings type does not settle it: `tickBoards`
// and `markBoards` share one. A new table needs its own call here to reach the list.
std::vector<LessonScene> ruleBoards() {
    std::vector<LessonScene> scenes;
    addScenes<AutoMatchBoard>(scenes, autoMatchBoards);
    addScenes<RotationPairBoard>(scenes, rotationPairBoards);
    addScenes<ParityPairBoard>(scenes, parityPairBoards);
    addScenes<TickBoard>(scenes, tickBoards);
    addScenes<MarkBoard>(scenes, markBoards);
    addScenes<BoxBoard>(scenes, boxBoards);
    addScenes<BoxTagBoard>(scenes, boxTagBoards);
    addScenes<BoxListBoard>(scenes, boxListBoards);
    addScenes<SumPairsBoard>(scenes, sumPairsBoards);
    addScenes<LinePlusSumBoard>(scenes, linePlusSumBoards);
    addScenes<NumberBondsBoard>(scenes, numberBondsBoards);
    addScenes<EquationBoard>(scenes, equationBoards);
    return scenes;
}

}  // namespace pond
