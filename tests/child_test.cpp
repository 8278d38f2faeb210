// The child's-eye player: what it tells of a story and of a judged board, and that it names nothing inside.
#include <regex>
#include <sstream>

#include "scene_test.h"
#include "scenetool/child.h"

namespace pond {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Gt;

class Child : public SceneTest {
protected:
    /// What the child's-eye player tells while it obeys the gestures, a line each.
    std::vector<std::string> told(const std::string& path, const std::string& gestures) const {
        Player child{folder};
        std::istringstream in{gestures};
        std::ostringstream out;
        playAsChild(child, path, in, out);
        std::vector<std::string> lines;
        std::istringstream all{out.str()};
        for (std::string line; std::getline(all, line);) lines.push_back(line);
        return lines;
    }

    /// "x y" of a point at which a press reaches the element now.
    std::string at(std::string_view name) const {
        const Point point = player.pointOf(element(name)).value();
        return std::to_string(point.x) + ' ' + std::to_string(point.y);
    }

    std::string centreOf(std::string_view name) const {
        const Point point = referencePointOf(element(name));
        return std::to_string(point.x) + ' ' + std::to_string(point.y);
    }
};

/// The seconds and the words of each told sentence.
std::vector<std::pair<double, std::string>> sentencesIn(const std::vector<std::string>& lines) {
    static const std::regex sentence{R"re(^ +([0-9.]+)s  "(.*)"$)re"};
    std::vector<std::pair<double, std::string>> sentences;
    for (const std::string& line : lines) {
        if (std::smatch match; std::regex_match(line, match, sentence))
            sentences.emplace_back(std::stod(match.str(1)), match.str(2));
    }
    return sentences;
}

TEST_F(Child, AStoryIsToldSentenceBySentenceWhenEachIsHeard) {
    const std::string path = "Menu4/lession14/qingjing";
    player.open(path);
    const Scene& story = *player.scene(path);
    const auto lines = told(path, "wait 15000");
    const auto sentences = sentencesIn(lines);
    ASSERT_GE(sentences.size(), 3U);

    // Each sentence is told by itself, at the time its recording gives, after the one before it.
    for (size_t i = 0; i < sentences.size(); ++i) {
        const auto& [seconds, words] = sentences[i];
        SCOPED_TRACE(words);
        if (i > 0) {
            EXPECT_GT(seconds, sentences[i - 1].first);
        }
        EXPECT_TRUE(std::ranges::any_of(story.sounds(), [&](const auto& entry) {
            return entry.second.text.find(words) != std::string::npos;
        }));
    }
    const Sound* first = nullptr;
    for (const auto& [name, sound] : story.sounds()) {
        if (sound.text.starts_with(sentences[0].second) && sound.sentenceStarts.size() >= 2) first = &sound;
    }
    ASSERT_NE(first, nullptr);
    const double gap =
        std::chrono::duration<double>(first->sentenceStarts[1] - first->sentenceStarts[0]).count();
    EXPECT_NEAR(sentences[1].first - sentences[0].first, gap, 0.1);
}

TEST_F(Child, AJudgedBoardCheersTheRightAnswerAndAsksAgainAfterANearMiss) {
    const std::string path = "Menu4/lession24/baobao";
    player.open(path);
    const std::string check = "\ntap " + at("jiangli") + "\nwait 3000";
    const auto right = told(path, "drag " + at("a1") + ' ' + centreOf("b1") + check);
    const auto near = told(path, "drag " + at("a1") + ' ' + centreOf("b2") + check);

    EXPECT_THAT(right, Contains(HasSubstr("CHEERED")));
    EXPECT_THAT(right, Not(Contains(HasSubstr("TRY AGAIN"))));
    EXPECT_THAT(near, Contains(HasSubstr("TRY AGAIN")));
    EXPECT_THAT(near, Not(Contains(HasSubstr("CHEERED"))));
    // Only what a child notices: no scene, element, symbol or sound is named.
    for (const auto& lines : {right, near}) {
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            EXPECT_FALSE(
                std::regex_search(line, std::regex{R"(Menu4|lession|\.xml|\bs_|\b[a-z]+[0-9]+\b|jiangli)"}));
        }
    }
}

TEST_F(Child, AGuideTappedAtOnceIsToldWholeSentenceBySentence) {
    const std::string path = "Menu4/lession9/game4";
    player.open(path);
    const std::string& guide = player.scene(path)->sounds().at("s_g4").text;
    std::string told;
    for (const auto& [seconds, words] : sentencesIn(this->told(path, "tap " + at("yindao") + "\nwait 15000")))
        told += (told.empty() ? "" : " ") + words;
    EXPECT_EQ(told, guide);
}

TEST_F(Child, AGestureItCannotTakeIsSaidAndTheRestGoOn) {
    const auto lines = told("Menu4/lession24/baobao", "hop 1 2\ntap 100\nwait 10");
    EXPECT_THAT(lines, Contains(HasSubstr("not understood")).Times(2));
    EXPECT_EQ(lines.back(), "> wait 10");
}

}  // namespace
}  // namespace pond
