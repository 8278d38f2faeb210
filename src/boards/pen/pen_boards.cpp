/*
 * Holds the pen boards as data and turns the tables into one list of lesson scenes. A PenSettings
 * row names a lesson, a scene and the parts wanted there; an optional part that the row leaves out
 * stays empty. Boards with a class of their own need only a ChromeRow. The tables stand at
 * namespace scope because PenBoard keeps a reference to its row instead of a copy. penBoards()
 * passes each table to addScenes together with the board class that its rows are for.
 */
#include "boards/pen/pen_boards.h"

#include "boards/pen/dot_path_board.h"
#include "boards/pen/pen_board.h"
#include "boards/pen/trace_card_board.h"

namespace pond {
namespace {

constexpr CheckSettings clipEnd{.policy = CheckPolicy::ClipEnd};
// For rows that need nothing but the policy. A row that also sets something else, such as the
// click sound in the first colouring row, writes its check settings out in full.
constexpr CheckSettings resetOnly{.policy = CheckPolicy::ResetOnly};
// One judge can serve many rows because it holds no data: the answers are the frame labels in the
// scenes, so a row gives only the number of regions.
constexpr LabelJudge byLabel;

// clang-format off
const PenSettings colouring[] = {
    {.lesson = LessonNumber{2}, .scene = "renzhi1", .pen = {.pens = {"pen1"}, .onPickUp = PenRest::AtStart},
     .swatches = {{"a", 5}}, .regions = {{"b", 5, TapRule::Colour, byLabel}},
     .check = {{.policy = CheckPolicy::ResetOnly, .sound = VerdictSound::Click}}},
    {.lesson = LessonNumber{3}, .scene = "game2", .pen = {.pens = {"pen1"}, .onPickUp = PenRest::AtStart},
     .swatches = {{"a", 5}}, .regions = {{"b", 7, TapRule::Colour, byLabel}}, .check = resetOnly},
    {.lesson = LessonNumber{3}, .scene = "game4", .pen = {.pens = {"pen1"}},
     .swatches = {{"a", 5}}, .regions = {{"b", 29}}},
    {.lesson = LessonNumber{5}, .scene = "game3",
     .swatches = {{"se", 4, PenLook::EveryTap}}, .regions = {{"a", 6, TapRule::Colour, byLabel}}, .check = clipEnd},
    {.lesson = LessonNumber{5}, .scene = "game4",
     .swatches = {{"se", 6, PenLook::EveryTap}}, .regions = {{"a", 13, TapRule::Colour, byLabel}}, .check = clipEnd},
    {.lesson = LessonNumber{7}, .scene = "baobao1", .pen = {.onPutDown = PenRest::InPlace},
     .swatches = {{"a", 3}}, .regions = {{"b", 48}}, .penOnReset = PenOnReset::StartLook},
    {.lesson = LessonNumber{18}, .scene = "baobao", .pen = {.onPutDown = PenRest::InPlace},
     .swatches = {{"a", 7}}, .regions = {{"b", 3, TapRule::ColourAfterStart, AllColouredJudge{}}},
     .cheer = Cheer::AfterRegionTap},
    {.lesson = LessonNumber{19}, .scene = "baobao",
     .swatches = {{.letters = "a", .count = 2, .penOffset = 1}},
     .regions = {{"b", 8, TapRule::ColourAfterStart, byLabel}}, .check = clipEnd},
};

// Boards without swatches, where a tap changes the region itself. In the second row
// FirstMarksJudge{3} wants marks 1 to 3 to show and marks 4 to 8 to stay hidden.
const PenSettings marking[] = {
    {.lesson = LessonNumber{11}, .scene = "baobao",
     .regions = {{"a", 9, TapRule::Mark, byLabel}}, .check = resetOnly, .reward = "xiang"},
    {.lesson = LessonNumber{14}, .scene = "baobao",
     .regions = {{"a", 8, TapRule::Reveal, FirstMarksJudge{3}}}, .check = resetOnly},
};

// The order of the inks matters, because an ink is found by number. With pens a1 and a2, a1 draws
// in red and a2 in light blue. With InkBy::Swatch the number is that of the chosen swatch, so the
// five swatches have five inks in the same order.
const PenSettings drawing[] = {
    {.lesson = LessonNumber{8}, .scene = "game4", .pen = {.pens = {"a1", "a2"}},
     .stacking = Stacking::OnTop, .strokes = {{.inks = {redInk, lightBlueInk}}}, .resetSound = ResetSound::Silent},
    {.lesson = LessonNumber{19}, .scene = "game2", .stacking = Stacking::OnTop,
     .swatches = {{.letters = "a", .count = 5, .penOffset = 1}},
     .strokes = {{.width = 5, .inks = {redInk, Colour{0xFFFF00}, Colour{0x0000FF}, Colour{0x006600}, Colour{0x000000}},
                  .inkBy = InkBy::Swatch, .mask = "ss"}},
     .onNext = OnNext::ClearStrokes},
    {.lesson = LessonNumber{23}, .scene = "game4",
     .pen = {.pens = {"pen1", "pen2"}, .onPickUp = PenRest::AtStart},
     .stacking = Stacking::OnTop, .strokes = {{.inks = {redInk, lightBlueInk}}}},
};

// The numbers in a row depend on each other. In each match here, the targets are the same kinds as
// the pieces, each as often. In the sums row, tiles 13 to 15 are the nines for the three extra
// slots, and the other twelve hold 2 to 7 twice each, just enough for six rows of nine with no
// repeat in a column. The runs of ColourSetJudge cover 3 + 2 + 4 + 1 = 10 regions, and each comes
// to five colours with its seeds. An empty first ink leaves pen 1 to colour while pen 2 draws.
const PenSettings combined[] = {
    {.lesson = LessonNumber{6}, .scene = "game1",
     .regions = {{"c", 4, TapRule::StepForward, byLabel}},
     .match = {{.pieces = {3, 4, 5, 6}, .targets = {4, 5, 6, 3}}}, .check = clipEnd},
    {.lesson = LessonNumber{7}, .scene = "game3", .strokes = StrokeSettings{},
     .sums = {{.kinds = {2, 3, 2, 3, 4, 5, 6, 4, 5, 6, 7, 7, 9, 9, 9}, .rule = {.rows = 6, .total = 9},
               .order = SlotOrder::ByColumns, .extraSlots = 3}},
     .check = resetOnly, .onNext = OnNext::Restore},
    {.lesson = LessonNumber{9}, .scene = "game1",
     .stacking = Stacking::OverStrokes, .strokes = StrokeSettings{},
     .match = {{.pieces = {6, 6, 1, 4, 3}, .targets = {6, 6, 1, 4, 3}}},
     .check = resetOnly, .onNext = OnNext::ClearStrokes},
    {.lesson = LessonNumber{14}, .scene = "game3",
     .swatches = {{"a", 10}}, .regions = {{"b", 30}}, .dice = 2},
    {.lesson = LessonNumber{16}, .scene = "game4",
     .swatches = {{"c", 6}}, .regions = {{"d", 35, TapRule::Colour, byLabel}},
     .match = {{.pieces = {2, 4, 5, 6, 7}, .targets = {2, 4, 5, 6, 7}, .drop = {HitTest::PointInPiece}}},
     .check = clipEnd},
    {.lesson = LessonNumber{18}, .scene = "game1",
     .pen = {.pens = {"pen1", "pen2"}, .trays = {"kuang", "kuang2"}, .onPickUp = PenRest::AtStart},
     .extras = PenExtras::TraceAndHush, .swatches = {{"a", 13}}, .regions = {{"b", 12}},
     .strokes = {{.width = 5, .inks = {std::nullopt, redInk}}}, .onNext = OnNext::Restore},
    {.lesson = LessonNumber{18}, .scene = "game4",
     .swatches = {{"c", 5}}, .regions = {{"d", 21}}, .snapPieces = 13},
    {.lesson = LessonNumber{26}, .scene = "game3", .swatches = {{"se", 6, PenLook::EveryTap}},
     .regions = {{"c", 10, TapRule::Colour, ColourSetJudge{{{3, {3, 5}}, {2, {4, 6, 2}}, {4, {2}}, {1, {2, 3, 5, 6}}}}}},
     .match = {{.pieces = {1, 2, 3, 4}, .targets = {3, 2, 4, 1}}}, .check = clipEnd},
    {.lesson = LessonNumber{26}, .scene = "game4",
     .swatches = {{"se", 3, PenLook::EveryTap}}, .regions = {{"c", 8, TapRule::Colour, byLabel}},
     .match = {{.pieces = {1, 1, 2, 2, 2, 3, 3, 4}, .targets = {1, 1, 4, 3, 2, 2, 2, 3}}}, .check = clipEnd},
};
// clang-format on

constexpr ChromeRow dotPaths[] = {{.lesson = LessonNumber{17}, .scene = "game2"}};
constexpr ChromeRow traceCards[] = {{.lesson = LessonNumber{18}, .scene = "renzhi2"}};

}  // namespace

// The PenSettings tables hold vectors, so they are built at program start and not at compile time.
// Call this only once that is done, not from the initialiser of a global in another source file.
std::vector<LessonScene> penBoards() {
    std::vector<LessonScene> scenes;
    addScenes<DotPathBoard>(scenes, dotPaths);
    addScenes<TraceCardBoard>(scenes, traceCards);
    addScenes<PenBoard>(scenes, colouring);
    addScenes<PenBoard>(scenes, marking);
    addScenes<PenBoard>(scenes, drawing);
    addScenes<PenBoard>(scenes, combined);
    return scenes;
}

}  // namespace pond
