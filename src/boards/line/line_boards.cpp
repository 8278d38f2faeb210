/*
 * Lists the link boards as rows of settings and has lineBoards() turn them into lesson scenes run
 * by LinkBoard. A row gives the numbers of A and B items and, where the defaults do not suit, the
 * rule that judges the links and how they are recorded and locked. Some rows add a second set of
 * links or a drag task; no row has both, and both use the letters c and d. Two helpers fill in
 * what the sorting rows and the drag rows have in common. Fields must stand in the order of their
 * declaration, as C++ requires of designated initialisers.
 */
#include "boards/line/line_boards.h"

#include "boards/line/link_board.h"

namespace pond {
namespace {

using enum RecordMode;
using enum LockMode;
using enum NextCleanUp;
using enum KindMatchSettings::Goal;

// The rows with a drag task all use this rule, and so do several without one; a row that names no
// rule gets the default of LinkSettings.
constexpr MadeLinksRule madeLinks;
// Both rows that use it also list the symbols of each side, in which numbers recur: in game3 of
// lesson 11, ma7 stands among the B items, and mb7 and mc7 among the A items. The lists are as
// long as the item counts, there 11 and 4.
constexpr AllPairsRule byKind{AllPairsRule::Compare::PieceKind};

/// `items` B items, to be sorted to the two heads.
LinkSettings sorting(int items, ParitySortRule rule) {
    // The heads are the A items, two of them whatever the number of B items. Rows with an even
    // number of items pass half of it as the size, 3 for 6 and 5 for 10; the row with 5 items
    // leaves the rule at its defaults.
    return {.a = 2, .b = items, .rule = rule, .record = HeadRecord, .locked = Locked::OnlyB};
}

/// The pieces `c1`... and targets `d1`... of a drag part, by their kinds.
KindMatchSettings dragging(std::vector<int> pieces, std::vector<int> targets, KindMatchSettings::Goal goal) {
    // Without the group names the part would take its defaults, a and b. The look stays Hidden, so
    // dropped pieces snap. With EveryTarget, the eight targets of lesson 14 need eight right
    // pairs. With AnyTarget, as in game1 of lesson 27, one right pair and no wrong one is enough,
    // so its six pieces and five targets need not match in number.
    return {.pieces = std::move(pieces),
            .targets = std::move(targets),
            .pieceGroup = "c",
            .targetGroup = "d",
            .goal = goal};
}

// clang-format off
const LinkBoardSettings boards[] = {
    {.lesson = LessonNumber{4}, .scene = "game3", .links = {.a = 3, .b = 3}, .next = NextFullReset},
    {.lesson = LessonNumber{4}, .scene = "baobao", .links = {.a = 3, .b = 3}},
    {.lesson = LessonNumber{8}, .scene = "baobao",
     .links = sorting(5, {}), .verdictSound = VerdictSound::Click},
    {.lesson = LessonNumber{9}, .scene = "game3", .links = {.a = 6, .b = 6}, .next = NextClearLines},
    {.lesson = LessonNumber{9}, .scene = "baobao",
     .links = {.a = 6, .b = 1, .rule = HubSetRule{{3, 5}}, .record = HubRecord, .locked = Locked::OnlyA}},
    {.lesson = LessonNumber{10}, .scene = "game2", .links = {.a = 5, .b = 5}, .next = NextClearLines},
    {.lesson = LessonNumber{10}, .scene = "baobao", .links = {.a = 4, .b = 4},
     .check = CheckPolicy::ClipEnd, .verdictSound = VerdictSound::Click},
    {.lesson = LessonNumber{11}, .scene = "game3",
     .links = {.a = 11, .b = 4, .rule = byKind, .record = RecordByA, .locked = Locked::OnlyA},
     .aSymbols = {"mb7", "mb9", "md8", "mc9", "me10", "md10", "md9", "mc8", "mc10", "mc7", "mb8"},
     .bSymbols = {"ma10", "ma7", "ma8", "ma9"},
     .resetSound = ResetSound::Silent, .next = NextResetNoRearm},
    {.lesson = LessonNumber{11}, .scene = "game4",
     .links = {.a = 4, .b = 6, .rule = madeLinks, .record = RecordByA}},
    {.lesson = LessonNumber{12}, .scene = "game2", .links = {.a = 4, .b = 4}},
    {.lesson = LessonNumber{13}, .scene = "game2", .links = {.a = 8, .b = 8}, .next = NextClearLines},
    {.lesson = LessonNumber{13}, .scene = "game4", .links = {.a = 6, .b = 6, .rule = madeLinks}},
    {.lesson = LessonNumber{14}, .scene = "game1", .links = {.a = 4, .b = 4, .rule = madeLinks},
     .drag = dragging({8, 2, 9, 1, 2, 3, 3, 3}, {8, 2, 9, 1, 2, 3, 3, 3}, EveryTarget),
     .check = CheckPolicy::ClipEnd, .next = NextFullReset},
    {.lesson = LessonNumber{18}, .scene = "game2",
     .links = {.a = 4, .b = 4, .rule = madeLinks}, .next = NextResetNoRearm},
    {.lesson = LessonNumber{19}, .scene = "game1",
     .links = sorting(6, {.size = 3}), .verdictSound = VerdictSound::Click},
    {.lesson = LessonNumber{20}, .scene = "game1", .links = {.a = 5, .b = 5}},
    {.lesson = LessonNumber{20}, .scene = "game3",
     .links = {.a = 5, .b = 5, .lock = UnwireLock}, .next = NextFullReset},
    {.lesson = LessonNumber{20}, .scene = "baobao", .links = {.a = 5, .b = 5}},
    {.lesson = LessonNumber{21}, .scene = "game3", .links = {.a = 4, .b = 4, .lock = UnwireLock},
     .secondLinks = LinkSettings{.a = 4, .b = 4, .lock = UnwireLock, .aLetter = "c", .bLetter = "d"},
     .next = NextFullReset, .chrome = {.onGuide = Narration::Stop}},
    {.lesson = LessonNumber{21}, .scene = "game4", .links = {.a = 4, .b = 4}},
    {.lesson = LessonNumber{21}, .scene = "baobao", .links = {.a = 4, .b = 4}},
    {.lesson = LessonNumber{22}, .scene = "game2", .links = sorting(10, {.size = 5}),
     .verdictSound = VerdictSound::Click, .resetSound = ResetSound::Silent},
    {.lesson = LessonNumber{25}, .scene = "game4", .links = sorting(6, {.size = 3})},
    {.lesson = LessonNumber{25}, .scene = "baobao", .links = {.a = 4, .b = 4}},
    {.lesson = LessonNumber{27}, .scene = "game1",
     .links = {.a = 5, .b = 5, .rule = madeLinks, .lock = UnwireLock},
     .drag = dragging({3, 3, 4, 4, 5, 5}, {5, 3, 4, 5, 4}, AnyTarget)},
    {.lesson = LessonNumber{27}, .scene = "game2",
     .links = {.a = 4, .b = 4, .rule = madeLinks, .lock = UnwireLock},
     .drag = dragging({1, 1, 1, 2, 2, 2, 3, 3, 3}, {2, 3, 2, 2}, AnyTarget), .next = NextClearLines},
    {.lesson = LessonNumber{27}, .scene = "game3", .links = {.a = 5, .b = 5}, .next = NextResetNoRearm},
    {.lesson = LessonNumber{27}, .scene = "baobao",
     .links = {.a = 5, .b = 5, .rule = byKind, .lock = UnwireLock},
     .aSymbols = {"ma4", "ma5", "ma1", "ma2", "ma3"}, .bSymbols = {"mb5", "mb4", "mb2", "mb3", "mb1"}},
    {.lesson = LessonNumber{28}, .scene = "game2",
     .links = {.a = 8, .b = 8, .rule = madeLinks}, .next = NextClearLines},
    {.lesson = LessonNumber{28}, .scene = "game21", .links = {.a = 4, .b = 4},
     .check = CheckPolicy::ClipEnd, .verdictSound = VerdictSound::Click},
    {.lesson = LessonNumber{28}, .scene = "game3",
     .links = {.a = 6, .b = 6, .rule = madeLinks}, .next = NextFullReset},
    {.lesson = LessonNumber{28}, .scene = "game4", .links = {.a = 1, .b = 3, .rule = madeLinks},
     .resetGlow = ResetGlow::ClearedFromB},
};
// clang-format on

}  // namespace

std::vector<LessonScene> lineBoards() {
    std::vector<LessonScene> scenes;
    // A KindMatchPart keeps a reference to its settings, so a drag task must not outlive the row
    // it comes from; at namespace scope the table lasts until the program ends. It is filled
    // during static initialisation, so this must not run from another file's static initialiser.
    addScenes<LinkBoard>(scenes, boards);
    return scenes;
}

}  // namespace pond
