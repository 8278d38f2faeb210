// Link boards: selecting, locking, every rule, reset and next, and what the audit tells an author.
#include "scene_test.h"

namespace pond {
namespace {

/// A row of `count` items at `y` with their dots on the edge `dot`. Those named b and d run backwards.
std::string items(char letter, int count, int y, const std::string& dot, const std::string& symbols = "") {
    // Rows that run in opposite directions keep items from standing straight across from their
    // partners, which the audit at the end of this file reports as a fault.
    const std::string step = letter == 'b' || letter == 'd' ? "-130" : "130";
    // Item k takes entry k of the list, counted from 1, so a caller who passes symbols needs at
    // least `count` of them.
    return R"(<let symbols=")" + (symbols.empty() ? "m*11" : symbols) + R"("/><row x="960" y=")" +
           std::to_string(y) + R"(" step=")" + step + R"("><for each="k" in="1..)" + std::to_string(count) +
           R"("><link name=")" + letter + R"(#" symbol="{symbols[k]}" w="120" dot=")" + dot +
           R"("/></for></row>)";
}

// The a dots lie on the bottom edge and the b dots on the top edge of the row below, so a line
// runs through the gap and crosses no item.
std::string rows(int a, int b) {
    return items('a', a, 300, "bottom") + items('b', b, 500, "top");
}

/// Two rows of four links, and below them pieces and targets of the given kinds.
std::string rowsWithTiles(const std::string& pieces, const std::string& targets) {
    // Pieces are named c1, c2 and so on, and targets d1, d2 and so on. In the plays "a1=b1"
    // therefore draws a link, while "c4>d1" drags a piece.
    return rows(4, 4) + R"(<row x="960" y="750" step="150"><for each="n" in=")" + targets +
           R"("><blank kind="{n}" target="d#"/></for></row><tiles x="960" y="950" group="c" numbers=")" +
           pieces + R"("/>)";
}

class LinkBoards : public SceneTest {
protected:
    /// Each play starts on a board that has been reset.
    void expectVerdicts(const std::string& cheered, const std::vector<std::string>& refused) {
        // The 4s lets the refusal's animation finish. Without it the next press of jiangli would
        // be ignored and come out as Quiet.
        for (const std::string& steps : refused)
            EXPECT_EQ(play("fanhui " + steps + " jiangli 4s"), Outcome::Refused) << steps;
        EXPECT_EQ(play("fanhui " + cheered + " jiangli 4s"), Outcome::Cheered) << cheered;
    }

    // Names come in the order of the children, not in the order they were tapped.
    std::vector<std::string> glowing() const {
        std::vector<std::string> names;
        for (const Element* item : top().root().namedChildren()) {
            if (item->glow) names.push_back(item->name);
        }
        return names;
    }

    // Returns the first child that draws Lines. The board must have one, since the search result
    // is dereferenced at once.
    static const Element& layerOf(const Scene& board) {
        return **std::ranges::find_if(board.root().children(), [](const auto& child) {
            return child->drawing && std::holds_alternative<Lines>(*child->drawing);
        });
    }

    /// The lines on the board, each by the items at whose dots it ends.
    std::vector<std::string> lines() const {
        std::vector<std::string> found;
        // An item's position is its dot, so an exact comparison with the ends of the segment finds
        // the two items. Names are added in child order: tapping b1 and then a1 still gives
        // "a1b1". An end that meets no dot adds nothing, which shows as a short name.
        for (const Segment& line : std::get<Lines>(*layerOf(top()).drawing).segments) {
            found.emplace_back();
            for (const Element* item : top().root().namedChildren()) {
                if (item->pose.position == line.from || item->pose.position == line.to)
                    found.back() += item->name;
            }
        }
        return found;
    }
};

// a2 takes the glow from a1 because both are in one group. b3 then completes a2b3 and puts the
// glow out. b2 and b1 move the glow within the other group until a1 completes a1b1.
TEST_F(LinkBoards, TheGlowFollowsTapsInOneGroupUntilATapInTheOtherDrawsTheLine) {
    open(LessonNumber{4}, "game3");
    play("a1 a2");
    EXPECT_THAT(glowing(), ElementsAre("a2"));
    EXPECT_THAT(lines(), IsEmpty());
    play("b3 b2 b1 a1");
    EXPECT_THAT(glowing(), IsEmpty());
    EXPECT_THAT(lines(), ElementsAre("a2b3", "a1b1"));
}

TEST_F(LinkBoards, ATapOnALockedItemFallsThroughOrIsSwallowed) {
    // a2 lies over the much wider a1, so the point 500,240 belongs to both.
    const std::string a2OnA1 = R"(<link name="a1" x="500" y="400" w="300" dot="bottom"/>
        <link name="a2" x="500" y="300" w="120" dot="bottom"/>
        <row x="1200" y="300" step="150"><for each="n" in="3..5"><link name="a{n}" w="120" dot="bottom"/></for></row>)";
    for (const auto& [scene, glows] : {std::pair{"game1", 1U}, {"game3", 0U}}) {
        openBoard(LessonNumber{20}, scene, a2OnA1 + items('b', 5, 700, "top"));
        // The link locks a2, and the tap then lands on it. In game1 the tap goes on to a1, which
        // glows; in game3 nothing does.
        play("a2=b2 500,240");
        EXPECT_EQ(glowing().size(), glows) << scene;
        // The reset has to unlock a2 as well as remove its old line, or a2b1 could not be the only
        // line.
        play("fanhui a2=b1");
        EXPECT_THAT(lines(), ElementsAre("a2b1"));
    }
}

// After the reset a1 still glows but is no longer selected, so b1 begins a new selection instead
// of drawing a1b1. The second board differs: its reset puts the glow out too.
TEST_F(LinkBoards, AResetForgetsThePendingItemButLeavesItsGlow) {
    open(LessonNumber{4}, "game3");
    play("a1 fanhui");
    EXPECT_THAT(glowing(), ElementsAre("a1"));
    play("b1");
    EXPECT_THAT(glowing(), ElementsAre("b1"));
    EXPECT_THAT(lines(), IsEmpty());

    openBoard(LessonNumber{28}, "game4", rows(1, 3));
    play("b2 fanhui");
    EXPECT_THAT(glowing(), IsEmpty());
}

// The last refused play links each item, but with two pairs crossed, so a count of lines would not
// be enough. The cheered play shows that neither the order of the pairs nor the end tapped first
// matters.
TEST_F(LinkBoards, AllPairsNeedsEveryLink) {
    open(LessonNumber{4}, "game3");
    expectVerdicts("b3=a3 a1=b1 b2=a2", {"", "a1=b1 a2=b2", "a1=b1 a2=b3 a3=b2"});
}

TEST_F(LinkBoards, KindsLinkManyItemsToOneTarget) {
    // A link is right when the numbers that end both symbols agree: a1 is mb7 and b2 is ma7. a11
    // is mb8 and belongs to b3, which is ma8, so leaving it out or joining it to b1, which is
    // ma10, is refused.
    openBoard(LessonNumber{11}, "game3",
              items('a', 11, 300, "bottom", "mb7 mb9 md8 mc9 me10 md10 md9 mc8 mc10 mc7 mb8") +
                  items('b', 4, 700, "top", "ma10 ma7 ma8 ma9"));
    const std::string ten = "a1=b2 b4=a2 a3=b3 a4=b4 a5=b1 b1=a6 a7=b4 a8=b3 a9=b1 a10=b2";
    expectVerdicts(ten + " a11=b3", {ten, ten + " a11=b1"});
}

// One right link is enough and the rest may stay open. A mere selection is no link, and a single
// wrong link spoils the right ones.
TEST_F(LinkBoards, MadeLinksNeedsOneLinkAndNoWrongOne) {
    openBoard(LessonNumber{11}, "game4", rows(4, 6));
    expectVerdicts("b2=a2", {"a1", "a1=b1 a4=b6", "a1=b5 a2=b2"});
}

// a1 takes the odd b items and a2 the even ones. The first board wants all six linked, so five are
// refused, and so are six with b5 and b6 exchanged. The second board accepts a partial answer, but
// each head needs a link and no link may be wrong.
TEST_F(LinkBoards, HeadsTakeOddAndEvenItems) {
    openBoard(LessonNumber{19}, "game1", rows(2, 6));
    const std::string five = "a1=b1 b3=a1 a1=b5 a2=b2 b4=a2";
    expectVerdicts(five + " a2=b6", {five, "a1=b1 a2=b2", "a1=b1 a1=b3 a1=b6 a2=b2 a2=b4 a2=b5"});
    openBoard(LessonNumber{8}, "baobao", rows(2, 5));
    expectVerdicts("a1=b1 a2=b2", {"a1=b1 a1=b3 a1=b5", "a1=b1 a2=b2 a1=b4"});
}

// The members are a3 and a5. One missing, one replaced by a4, or a1 added to them is refused.
TEST_F(LinkBoards, TheHubTakesExactlyItsMembers) {
    openBoard(LessonNumber{9}, "baobao", rows(6, 1));
    expectVerdicts("b1=a5 a3=b1", {"a3=b1", "a3=b1 a4=b1", "a3=b1 a5=b1 a1=b1"});
}

// The second press comes while the first refusal is still running, so even a reset does not let it
// through. Once the time has passed, that reset counts and the board is judged again. The last
// press has no reset before it and stays quiet, although the animation is over.
TEST_F(LinkBoards, TheCheckButtonWaitsForAResetOrForTheAnimation) {
    open(LessonNumber{4}, "game3");
    EXPECT_EQ(play("jiangli"), Outcome::Refused);
    EXPECT_EQ(play("fanhui jiangli 4s"), Outcome::Quiet);
    EXPECT_EQ(play("jiangli 4s"), Outcome::Refused);
    EXPECT_EQ(play("jiangli"), Outcome::Quiet);

    openBoard(LessonNumber{10}, "baobao", rows(4, 4));
    EXPECT_THAT(heard("a1=b1 a2=b2 jiangli 4s"), Contains("s_dj"));
    // On this board the end of the animation is enough: the answer is completed and judged without
    // a reset.
    EXPECT_EQ(play("a3=b3 a4=b4 jiangli"), Outcome::Cheered);
}

TEST_F(LinkBoards, NextLeavesWhatItsCleanUpSays) {
    // The last three fields are what must be found after _next: how many lines remain, whether a1
    // still refuses taps, and whether jiangli judges again.
    struct Case {
        LessonNumber lesson;
        const char* scene;
        const char* successor;
        int items;
        size_t lines;
        bool locked;
        bool armed;
    };
    for (const Case& board : {Case{LessonNumber{12}, "game2", "game3", 4, 1, true, false},
                              {LessonNumber{28}, "game2", "game3", 8, 0, true, false},
                              {LessonNumber{28}, "game3", "game4", 6, 0, false, true},
                              {LessonNumber{18}, "game2", "game3", 4, 0, false, false}}) {
        SCOPED_TRACE(pathOf(board.lesson, board.scene));
        openBoard(board.lesson, board.scene, rows(board.items, board.items));
        // The successor is an empty file. The checks below read the scene on top, so they rely on
        // the board still being there after _next.
        writeFile(sceneFile(pathOf(board.lesson, board.successor)), "");
        play("a1=b1 jiangli 4s _next");
        EXPECT_EQ(lines().size(), board.lines);
        EXPECT_EQ(element("a1").pointerEnabled, !board.locked);
        EXPECT_EQ(play("jiangli") != Outcome::Quiet, board.armed);
    }
}

TEST_F(LinkBoards, ASuccessorCoversTheLinesThatAreLeft) {
    writeBoard(LessonNumber{27}, "game2", rowsWithTiles("1 1 1 2 2 2 3 3 3", "2 3 2 2"));
    openBoard(LessonNumber{27}, "game1",
              R"(<link name="a5" x="300" y="300" w="120" dot="bottom"/>
        <link name="b5" x="300" y="500" w="120" dot="top"/>)" +
                  rowsWithTiles("3 3 4 4 5 5", "5 3 4 5 4"));
    // Taken before _next, because top() is the successor afterwards.
    const Element& layer = layerOf(top());
    play("a1=b1 _next");
    EXPECT_EQ(top().name(), "game2");
    // The successor's root sits inside an element of the board, so that element's index is
    // comparable with the layer's. The higher one is drawn later and covers the lines.
    EXPECT_GT(top().root().parent()->index(), layer.index());
}

// a and b form one board, c and d the other. Drawing a1b1 puts out the glow on both, yet d2 stays
// selected, so c3 later completes c3d2. In the same way b3 loses its glow to that line and still
// joins a4.
TEST_F(LinkBoards, TwoBoardsSelectApartAndEachLineJoinsItsOwnItems) {
    open(LessonNumber{21}, "game3");
    play("a1 d2");
    EXPECT_THAT(glowing(), ElementsAre("a1", "d2"));
    play("b1");
    EXPECT_THAT(glowing(), IsEmpty());
    play("b3 c3 c1");
    EXPECT_THAT(glowing(), ElementsAre("c1"));
    play("a4");
    EXPECT_THAT(lines(), ElementsAre("a1b1", "c3d2", "a4b3"));

    const std::string first = "a1=b1 a2=b2 a3=b3 a4=b4 ", second = "c1=d1 c2=d2 d3=c3 c4=d4";
    expectVerdicts(first + second, {first, second});
}

TEST_F(LinkBoards, LinksAndPiecesAreJudgedAndResetTogether) {
    // c4 is a 2 and d1 wants a 2, so one right link and one right piece suffice. c1 is a 1 and d2
    // wants a 3, which spoils the answer.
    openBoard(LessonNumber{27}, "game2", rowsWithTiles("1 1 1 2 2 2 3 3 3", "2 3 2 2"));
    expectVerdicts("a1=b1 c4>d1", {"c4>d1", "a1=b1", "a1=b2 c4>d1", "a1=b1 c4>d1 c1>d2"});

    // This board wants its eight targets filled. In the last refused play c8 is of the right kind
    // for d7, but d8 is left without a piece.
    openBoard(LessonNumber{14}, "game1", rowsWithTiles("8 2 9 1 2 3 3 3", "8 2 9 1 2 3 3 3"));
    expectVerdicts("a1=b1 c1..8>d1..8", {"a1=b1 c1..7>d1..7", "a1=b1 c1..7>d1..7 c8>d7"});
}

TEST_F(LinkBoards, TheAuditNamesWhatIsUnfair) {
    const std::string bRow = items('b', 3, 700, "top");
    const auto aRow = [](const std::string& layout, const std::string& item) {
        return R"(<row x="960" y="400" )" + layout + R"(><for each="n" in="1..3">)" + item + "</for></row>";
    };
    const std::string link = R"(<link name="a#" w="120" dot="bottom"/>)";
    // Each row breaks one rule: a row that runs the same way as b, a step of 100 for items 120
    // wide, an item without a dot, a tile of 80, and dots on the top edge, from which a line down
    // to b must cross its own item.
    for (const auto& [elements, fault] : std::initializer_list<std::pair<std::string, const char*>>{
             {aRow(R"(step="-130")", link), "all face their partners"},
             {aRow(R"(step="100")", link), "a2 overlaps a1"},
             {aRow(R"(step="130")", R"(<tile name="a#" n="1"/>)"), "dot on its edge"},
             {aRow(R"(step="130")", R"(<link-tile name="a#" n="1" size="80" dot="bottom"/>)"),
              "at least 110"},
             {items('a', 3, 400, "top"), "a2 to b2 crosses a2"}}) {
        writeBoard(LessonNumber{4}, "game3", elements + bRow);
        EXPECT_THAT(faultsOf(pathOf(LessonNumber{4}, "game3")), Contains(HasSubstr(fault)));
    }
    writeBoard(LessonNumber{27}, "baobao", rows(5, 5));
    EXPECT_THAT(faultsOf(pathOf(LessonNumber{27}, "baobao")),
                Contains(HasSubstr("b1 must have the symbol mb5")));
}

}  // namespace
}  // namespace pond
