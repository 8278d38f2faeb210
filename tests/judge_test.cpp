// The judges of the drag, line, pen and rule boards, held to tables of what lies on the board, with no scene
// behind them.
#include <gmock/gmock.h>

#include <deque>

#include "boards/drag/drag_rules.h"
#include "boards/line/link_rules.h"
#include "boards/pen/region_judges.h"
#include "boards/rules/board_rules.h"

namespace pond {
namespace {

/// Elements made from words such as "a3:mc2@90#xy~300,0": name, then symbol, turn, tag and place where given.
/// Each is a square of 100 about its place.
class Board {
public:
    /// Regions `c1`, `c2`... of six frames, each resting on the frame given; frame 4 is labelled "dui".
    Group regions(std::string_view frames) {
        Group group;
        std::istringstream in{std::string{frames}};
        for (int frame = 0; in >> frame;) {
            // The number comes from the size before the region is added, so names start at `c1`,
            // in step with the group's own counting from 1.
            Element& region = make("c" + std::to_string(group.size() + 1));
            // The six frames have to exist before labels are put on them and before the region is
            // sent to one.
            region.timeline.define(6, Timeline::Plays::WhenTold);
            region.timeline.addLabel(4, std::string{LabelJudge::dui});
            region.timeline.addLabel(5, "cuo");
            region.timeline.gotoAndStop(frame);
            group.add(region);
        }
        return group;
    }

    Group group(std::string_view words) {
        Group group;
        // Reading by words means that an empty string gives an empty group, which some tables use
        // for an empty box.
        std::istringstream in{std::string{words}};
        for (std::string word; in >> word;) group.add(make(word));
        return group;
    }

private:
    Element& make(const std::string& word) {
        Element& element = elements_.emplace_back();
        // Takes what stands between a mark and the next one: in "a3:mc2@90#xy~300,0", `@` gives
        // "90" and `#` gives "xy". A mark that is absent gives an empty string, and the last one
        // runs to the end of the word.
        const auto part = [&](char mark) {
            const auto at = word.find(mark);
            return at == std::string::npos ? std::string{}
                                           : word.substr(at + 1, word.find_first_of(":@#~", at + 1) - at - 1);
        };
        element.name = word.substr(0, word.find_first_of(":@#~"));
        element.symbol = part(':');
        element.biaoji = part('#');
        if (const std::string turn = part('@'); !turn.empty()) element.pose.rotation = std::stod(turn);
        // `stod` stops at the comma, so "300,0" gives 300, and the text after the comma gives 0.
        // Without a place the element keeps its default position.
        if (const std::string place = part('~'); !place.empty())
            element.pose.position = {std::stod(place), std::stod(place.substr(place.find(',') + 1))};
        // The outline is centred on the element's own origin, so two untuned squares side by side
        // overlap when their places are less than 100 apart. The distances in the tables rest on
        // this.
        element.drawing = std::make_shared<const Drawing>(Shape{Path::rectangle({-50, -50, 50, 50})});
        return element;
    }

    // A deque, because adding at the end leaves references to earlier elements valid, and groups
    // refer to the elements rather than hold them. A board must therefore outlive its groups.
    std::deque<Element> elements_;
};

TEST(Judges, KindPairRuleWantsNoWrongTouchAndWithACountEveryTargetFilled) {
    const std::string targets = "b1:mc1~0,0 b2:mc2~300,0";
    // With a count of 2, a piece astray at 900 fails because `b2` stays empty, and a third piece
    // fails although its kind fits `b2`. Without a count the stray piece is ignored, but one right
    // touch is still needed: a lone piece at 900 fails.
    const std::tuple<std::optional<int>, std::string, bool> cases[] = {
        {2, "a1:mc1~10,0 a2:mc2~290,0", true},
        {2, "a1:mc2~10,0 a2:mc1~290,0", false},
        {2, "a1:mc1~10,0 a2:mc2~900,0", false},
        {2, "a1:mc1~10,0 a2:mc2~290,0 a3:mc2~300,10", false},
        {std::nullopt, "a1:mc1~10,0 a2:mc2~900,0", true},
        {std::nullopt, "a1:mc1~900,0", false},
    };
    for (const auto& [count, pieces, right] : cases) {
        Board board;
        EXPECT_EQ(KindPairRule{.count = count}.holds(board.group(pieces), board.group(targets)), right)
            << pieces;
    }
}

TEST(Judges, BoxRulesJudgeEachBoxByThePiecesThatOverlapIt) {
    const std::string boxes = "b1~0,0 b2~300,0";
    // The count rule wants two pieces in `b1` and one in `b2`, and a piece at 900, outside both,
    // does not count. The parity rule wants evens in `b1` and odds in `b2`, two of each. The list
    // rule wants exactly the pieces named: 1 and 3 in `b1`, 2 in `b2`, so an extra `a4` there
    // fails.
    const std::tuple<BoxRule, std::string, bool> cases[] = {
        {BoxCountRule{{2, 1}}, "a1~0,0 a2~20,20 a3~300,0", true},
        {BoxCountRule{{2, 1}}, "a1~0,0 a2~300,0 a3~310,0", false},
        {BoxCountRule{{2, 1}}, "a1~0,0 a2~20,20", false},
        {BoxCountRule{{2, 1}}, "a1~0,0 a2~150,0 a3~300,0", false},  // across both, so in both
        {BoxCountRule{{2, 1}}, "a1~0,0 a2~20,20 a3~300,0 a4~900,0", true},
        {BoxParityRule{{2, 2}}, "a1~300,0 a2~0,0 a3~310,0 a4~10,0", true},
        {BoxParityRule{{2, 2}}, "a1~0,0 a2~300,0 a3~310,0 a4~10,0", false},
        {BoxParityRule{{2, 2}}, "a1~0,0 a2~300,0 a3~10,0 a4~310,0", false},
        {BoxParityRule{{2, 2}}, "a1~300,0 a2~0,0 a4~10,0", false},
        {GroupListRule{{{1, 3}, {2}}}, "a1~0,0 a2~300,0 a3~10,0", true},
        {GroupListRule{{{1, 3}, {2}}}, "a1~0,0 a2~300,0", false},
        {GroupListRule{{{1, 3}, {2}}}, "a1~0,0 a2~10,0 a3~20,0", false},
        {GroupListRule{{{1, 3}, {2}}}, "a1~0,0 a2~300,0 a3~10,0 a4~310,0", false},
    };
    for (const auto& [rule, pieces, right] : cases) {
        Board board;
        EXPECT_EQ(boxesHold(rule, board.group(pieces), board.group(boxes)), right) << pieces;
    }
}

TEST(Judges, BoxRulesTellEachRightBoxUpToTheFirstWrongOne) {
    const GroupListRule rule{{{1}, {2}, {3}}};
    for (const auto& [pieces, told] :
         {std::pair<std::string, std::vector<int>>{"a1~0,0 a2~300,0 a3~600,0", {1, 2, 3}},
          {"a1~0,0 a2~600,0 a3~300,0", {1}}}) {
        Board board;
        std::vector<int> right;
        boxesHold(rule, board.group(pieces), board.group("b1~0,0 b2~300,0 b3~600,0"),
                  [&](int box) { right.push_back(box); });
        EXPECT_EQ(right, told) << pieces;
    }
}

TEST(Judges, SumPairsRuleReadsEachRowAndEachColumn) {
    const std::string d = "d1~0,0 d2~0,200";
    const std::string c = "c1~300,0 c2~300,200";
    // Each row pairs a tile on `d` with one on `c`, and the kinds must add up to 5: 1 + 4 and 2 +
    // 3 in `right`.
    const SumPairsRule rule{.rows = 2, .total = 5};
    const std::string right = "a1:mc1~0,0 a2:mc4~300,0 a3:mc2~0,200 a4:mc3~300,200";
    const std::string twice = "a1:mc1~0,0 a2:mc4~300,0 a3:mc1~0,200 a4:mc4~300,200";
    const std::string spare = "a1:mc3~0,0 a2:mc4~300,0 a3:mc2~0,200 a4:mc3~300,200 a5:mc1~0,0";
    // The findings are rows, column d, column c. Kinds 2 + 2 spoil the rows alone, while `twice`
    // has good rows but repeats 1 in column d and 4 in column c. With `a1` missing just the rows
    // fail, yet an empty second row fails all three. In `spare` two tiles lie on `d1`: by default
    // the later one stands, 1 + 4, whereas `CollectByPush` fails the rows and column d. Exempting
    // kind 1 forgives its repetition but not that of 4.
    const std::tuple<SumPairsRule, std::string, std::array<bool, 3>> cases[] = {
        {rule, right, {true, true, true}},
        {rule, "a1:mc1~0,0 a2:mc4~300,0 a3:mc2~0,200 a4:mc2~300,200", {false, true, true}},
        {rule, twice, {true, false, false}},
        {rule, "a1:mc1~0,0 a2:mc4~300,0", {false, false, false}},
        {rule, "a2:mc4~300,0 a3:mc2~0,200 a4:mc3~300,200", {false, true, true}},
        {rule, spare, {true, true, true}},
        {{.rows = 2, .total = 5, .collection = Collection::CollectByPush}, spare, {false, false, true}},
        {{.rows = 2, .total = 5, .exemptKind = 1}, twice, {true, true, false}},
        {{.rows = 2, .total = 5, .fixedKinds = {{2, {3}}}}, right, {true, false, true}},
    };
    for (const auto& [judge, tiles, findings] : cases) {
        Board board;
        const auto [rows, columnD, columnC] =
            judge.examine(board.group(tiles), board.group(d), board.group(c));
        EXPECT_EQ((std::array{rows, columnD, columnC}), findings) << tiles;
    }
}

TEST(Judges, BoxTagRuleSortsByOneLetterEitherWayRound) {
    // The number is the place of the letter in the tag. At 0, `rx` and `ry` belong together and
    // `bx` apart; at 1, `rx` and `bx` share the x. One box may be empty if the other holds a
    // single letter, but not if it mixes r and b.
    const std::tuple<size_t, std::string, std::string, bool> cases[] = {
        {0, "a1#rx a2#ry", "a3#bx", true},   {0, "a3#bx", "a1#rx a2#ry", true},
        {1, "a1#rx a3#bx", "a2#ry", true},   {0, "a1#rx a3#bx", "a2#ry", false},
        {0, "", "a1#rx a2#ry a3#bx", false}, {0, "a1#rx a2#ry", "", true},
    };
    for (const auto& [place, first, second, right] : cases) {
        Board board;
        const Group in1 = board.group(first);
        const Group in2 = board.group(second);
        EXPECT_EQ(BoxTagRule{place}.holds(in1 + in2, in1, in2), right)
            << place << ": " << first << " | " << second;
    }
}

TEST(Judges, BoxTagRuleCountsPiecesLeftOutOfTheBoxes) {
    Board board;
    const Group in1 = board.group("a1#rx a2#ry");
    const Group in2 = board.group("a3#bx");
    // The two boxes are sorted correctly by themselves, r against b. `a4` is among the pieces but
    // in neither box, and that alone fails the board.
    EXPECT_FALSE(BoxTagRule{0}.holds(in1 + in2 + board.group("a4#bz"), in1, in2));
}

TEST(Judges, EquationRuleWantsTheSumAndTheTotal) {
    // The first three numbers must add up to the fourth, and the fourth must be 5. So 1 + 1 + 1 =
    // 3 fails although the sum is right, as do four zeros, and 2 + 2 + 2 fails against 5.
    const std::pair<std::array<int, 4>, bool> cases[] = {
        {{1, 2, 2, 5}, true},  {{5, 0, 0, 5}, true},  {{1, 1, 1, 3}, false},
        {{2, 2, 2, 5}, false}, {{0, 0, 0, 0}, false},
    };
    for (const auto& [bNum, right] : cases)
        EXPECT_EQ(EquationRule{5}.jisuan(bNum), right) << testing::PrintToString(bNum);
}

TEST(Judges, NumberBondsRuleWantsEachSumBothWaysRoundAndTheDouble) {
    const NumberBondsRule rule{.doubled = 6};
    // The first two numbers must make 5, and the second sum must have them swapped. A 0 in third
    // place passes where a 4 fails, so a total not yet given is no mistake.
    const std::tuple<std::array<int, 3>, std::array<int, 3>, bool> cases[] = {
        {{2, 3, 5}, {3, 2, 5}, true},  {{2, 3, 0}, {3, 2, 0}, true},  {{2, 3, 5}, {2, 3, 5}, false},
        {{2, 3, 4}, {3, 2, 5}, false}, {{1, 3, 5}, {3, 2, 5}, false}, {{4, 1, 5}, {1, 4, 5}, true},
    };
    for (const auto& [sum, turned, right] : cases) {
        EXPECT_EQ(rule.jiance(sum, 5) && rule.jiance(turned, 5) && rule.jiance3(sum, turned), right)
            << testing::PrintToString(sum) << testing::PrintToString(turned);
    }
    EXPECT_TRUE(rule.jiance2({6, 6}));
    EXPECT_FALSE(rule.jiance2({6, 0}));
    // The double means 6 in both places, not two numbers that add up to 6.
    EXPECT_FALSE(rule.jiance2({3, 3}));
}

TEST(Judges, MarkRuleWantsTheRightOptionMarkedAndNoOther) {
    // Options count from 1 while the vector counts from 0, so `MarkRule{1}` looks for the mark in
    // the first entry and for none in the others.
    const std::pair<std::vector<bool>, bool> cases[] = {
        {{true, false, false, false}, true},
        {{false, false, false, false}, false},
        {{true, true, false, false}, false},
        {{false, true, false, false}, false},
    };
    for (const auto& [marked, right] : cases)
        EXPECT_EQ(MarkRule{1}.holds(marked), right) << testing::PrintToString(marked);
}

TEST(Judges, TickRuleWantsTheTickOnTheRightAnswerWhateverElseItTouches) {
    // At 180 the tick spans 130 to 230, touching both `a2`, up to 170, and `a3`, from 190. At 120
    // it ends at 170 and misses `a3`.
    const std::pair<std::string, bool> cases[] = {
        {"gou~240,0", true},
        {"gou~180,0", true},  // on the second answer as well
        {"gou~120,0", false},
        {"gou~900,0", false},
    };
    for (const auto& [gou, right] : cases) {
        Board board;
        const Group answers = board.group("a1~0,0 a2~120,0 a3~240,0");
        EXPECT_EQ(TickRule{.rightAnswer = 3}.holds(board.group(gou)[1], answers), right) << gou;
    }
}

TEST(Judges, AllPutAwayRuleWantsNoPieceLeftShowing) {
    for (const auto& [shown, right] : {std::pair{std::vector{false, false}, true}, {{false, true}, false}}) {
        Board board;
        const Group pieces = board.group("a1 a2");
        // Groups count from 1 and the vector from 0, hence the shift.
        for (int n = 1; n <= pieces.size(); ++n) pieces[n].visible = shown[n - 1];
        EXPECT_EQ(AllPutAwayRule::holds(pieces), right) << testing::PrintToString(shown);
    }
}

/// Pairs written "piece=target", with the elements' words as in `Board`.
std::vector<Pairing> pairings(Board& board, std::string_view words) {
    std::vector<Pairing> pairs;
    std::istringstream in{std::string{words}};
    for (std::string pair; in >> pair;) {
        const auto at = pair.find('=');
        // Each side is built as a group of one, and `[1]` takes its element. A target written
        // twice becomes two elements with the same name, not one shared element.
        pairs.push_back({board.group(pair.substr(0, at))[1], board.group(pair.substr(at + 1))[1]});
    }
    return pairs;
}

TEST(Judges, RotationPairRuleWantsKindAndTurnOnEveryPairAndOnePairAtLeast) {
    // Turns are compared as directions, so -270 matches 90 while 0 does not. One good pair does
    // not make up for a bad one, and an empty list fails.
    const std::pair<std::string, bool> cases[] = {
        {"a1:mc2@90=b1:mc2@90", true},  {"a1:mc2@-270=b1:mc2@90", true},        {"a1:mc2@0=b1:mc2@90", false},
        {"a1:mc3@90=b1:mc2@90", false}, {"a1:mc2=b1:mc2 a2:mc1=b2:mc3", false}, {"", false},
    };
    for (const auto& [words, right] : cases) {
        Board board;
        EXPECT_EQ(RotationPairRule{}.holds(pairings(board, words)), right) << words;
    }
}

TEST(Judges, ParityPairRuleCountsPairsAgainstTargets) {
    // Piece and target must both be odd or both even, and there must be exactly two pairs. Two odd
    // pieces on `b1` pass, so targets need not differ, but a third pair fails even though its
    // parity fits.
    const std::pair<std::string, bool> cases[] = {
        {"a1=b3 a2=b4", true}, {"a1=b2 a2=b4", false},       {"a1=b1", false},
        {"a1=b1 a3=b1", true}, {"a1=b1 a3=b1 a2=b2", false},
    };
    for (const auto& [words, right] : cases) {
        Board board;
        EXPECT_EQ(ParityPairRule{2}.holds(pairings(board, words)), right) << words;
    }
}

/// Lists of links parted by "|", each link written "a1-b2", with the elements' words as in `Board`.
LinkRecords records(Board& board, std::string_view lists) {
    // Starts with one list, and each "|" opens another. "a1-b1 |" therefore gives a second list
    // that is empty, and "|" gives two empty ones.
    LinkRecords bArr(1);
    std::istringstream in{std::string{lists}};
    for (std::string word; in >> word;) {
        if (word == "|") {
            bArr.emplace_back();
            continue;
        }
        // The first "-" parts the link, so the word on its left cannot carry a negative turn or
        // place.
        const auto at = word.find('-');
        bArr.back().push_back({board.group(word.substr(0, at))[1], board.group(word.substr(at + 1))[1]});
    }
    return bArr;
}

TEST(Judges, LinkRulesHoldTheirLinksAsWritten) {
    // `AllPairsRule` needs a matching link in each list, by number or, with `PieceKind`, by
    // symbol, so `a1:mc3-b2:mc3` passes. `MadeLinksRule` forgives an empty list as long as some
    // link is made. `ParitySortRule` wants odd targets in the first list and even ones in the
    // second, `size` of each. `HubSetRule` wants exactly its members linked: one too few fails,
    // and so does `a2` in place of `a3`.
    const std::tuple<LinkRule, std::string, bool> cases[] = {
        {AllPairsRule{}, "a1-b1 | a2-b2", true},
        {AllPairsRule{}, "a1-b1 |", false},
        {AllPairsRule{}, "a1-b2 | a2-b2", false},
        {AllPairsRule{.compare = AllPairsRule::Compare::PieceKind}, "a1:mc3-b2:mc3 | a2:mc1-b1:mc1", true},
        {AllPairsRule{.compare = AllPairsRule::Compare::PieceKind}, "a1:mc3-b2:mc1 | a2:mc1-b1:mc1", false},
        {MadeLinksRule{}, "a1-b1 |", true},
        {MadeLinksRule{}, "|", false},
        {MadeLinksRule{}, "a1-b1 | a2-b3", false},
        {ParitySortRule{}, "a1-b3 | a2-b2", true},
        {ParitySortRule{}, "a1-b3 |", false},
        {ParitySortRule{.size = 2}, "a1-b1 a1-b3 | a2-b2 a2-b4", true},
        {ParitySortRule{.size = 2}, "a1-b1 | a2-b2 a2-b4", false},
        {ParitySortRule{.size = 2}, "a1-b1 a1-b2 | a2-b2 a2-b4", false},
        {HubSetRule{.members = {1, 3}}, "a1-h1 a3-h1", true},
        {HubSetRule{.members = {1, 3}}, "a1-h1", false},
        {HubSetRule{.members = {1, 3}}, "a1-h1 a2-h1", false},
    };
    for (const auto& [rule, lists, right] : cases) {
        Board board;
        const LinkRecords bArr = records(board, lists);
        // The generic lambda is compiled for each rule that the variant can hold, so a new rule
        // needs a `holds` that takes the records.
        EXPECT_EQ(std::visit([&](const auto& judge) { return judge.holds(bArr); }, rule), right) << lists;
    }
}

TEST(Judges, RegionJudgesReadTheFramesTheRegionsShow) {
    // Frame 4 carries the label `dui`, so one region on another frame fails. `AllColouredJudge`
    // fails when a region still shows frame 1. For `ColourSetJudge` it does not matter which
    // region shows what: 2 3 3 and 3 2 3 both pass, while 2 2 3 has too few on frame 3.
    const std::tuple<RegionJudge, std::string, bool> cases[] = {
        {LabelJudge{}, "4 4 4", true},
        {LabelJudge{}, "4 5 4", false},
        {LabelJudge{}, "4 1", false},
        {AllColouredJudge{}, "2 3 6", true},
        {AllColouredJudge{}, "2 1 6", false},
        {ColourSetJudge{{{2, {3}}, {1, {2, 3}}}}, "2 3 3", true},
        {ColourSetJudge{{{2, {3}}, {1, {2, 3}}}}, "2 2 3", false},
        {ColourSetJudge{{{2, {3}}, {1, {2, 3}}}}, "3 2 3", true},
    };
    for (const auto& [judge, frames, right] : cases) {
        Board board;
        const Group regions = board.regions(frames);
        EXPECT_EQ(std::visit([&](const auto& rule) { return rule.holds(regions); }, judge), right) << frames;
    }
}

TEST(Judges, FirstMarksJudgeWantsTheFirstMarksShownAndNoOthers) {
    // With 2 wanted, the first two marks must show and the rest must not. Two marks in the wrong
    // places, 0 1 1 0, fail although their number is right.
    const std::pair<std::vector<double>, bool> cases[] = {
        {{1, 1, 0, 0}, true},
        {{1, 0, 0, 0}, false},
        {{1, 1, 1, 0}, false},
        {{0, 1, 1, 0}, false},
    };
    for (const auto& [alphas, right] : cases) {
        Board board;
        const Group marks = board.group("a1 a2 a3 a4");
        for (int n = 1; n <= marks.size(); ++n) marks[n].pose.alpha = alphas[n - 1];
        EXPECT_EQ(FirstMarksJudge{2}.holds(marks), right) << testing::PrintToString(alphas);
    }
}

}  // namespace
}  // namespace pond
