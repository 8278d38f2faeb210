/*
 * Reads play files and carries out their steps on a Player. readPlays() gathers a heading and the
 * indented lines below it into one Play, and perform() hands the steps word by word to take(),
 * which tells the gesture from the marks in the word. The order of the tests in take() matters,
 * because a later form would also accept words meant for an earlier one. The outcome comes from
 * the notices that arrive while the steps run.
 */
#include "scenetool/plays.h"

#include <fstream>
#include <regex>
#include <span>

#include "content/markup/values.h"

namespace pond {
namespace {

// In the order of Outcome, since positions here are cast to it and back.
constexpr std::array<std::string_view, 3> outcomeWords{"cheered", "refused", "quiet"};

std::optional<Point> asPoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = asNumber(text.substr(0, comma));
    const auto y = asNumber(text.substr(comma + 1));
    // A comma settles that a point is meant, so a bad number is an error and not a name.
    if (!x || !y) throw CannotPlay{inQuotes(text) + " is not a point"};
    return Point{*x, *y};
}

/// "a3..5" is a3 a4 a5, and "a5..3" the same backwards.
std::vector<std::string> namesOf(const std::string& text) {
    static const std::regex range{R"(([a-z]+)(\d{1,4})\.\.(\d{1,4}))"};
    std::smatch match;
    if (!std::regex_match(text, match, range)) return {text};
    const int last = std::stoi(match[3]);
    std::vector<std::string> names;
    // For "a5..3" n runs 5, 4, 3. Equal ends give one name, and leading zeros are lost: "a03..04"
    // is a3 a4.
    for (int n = std::stoi(match[2]);; n += n < last ? 1 : -1) {
        names.push_back(match.str(1) + std::to_string(n));
        if (n == last) return names;
    }
}

/// Takes the names on the two sides in pairs; a single name on the right goes with all on the left.
template <typename Take>
void forEachPair(std::string_view step, size_t sign, Take take) {
    const auto left = namesOf(std::string{step.substr(0, sign)});
    const auto right = namesOf(std::string{step.substr(sign + 1)});
    if (right.size() != 1 && right.size() != left.size())
        throw CannotPlay{inQuotes(step) + " has uneven sides"};
    // A single right name stays at index 0: "a1..2>b" gives a1 with b, then a2 with b.
    for (size_t i = 0; i < left.size(); ++i) take(left[i], right[std::min(i, right.size() - 1)]);
}

std::vector<Point> pointsOf(std::string_view step) {
    std::vector<Point> points;
    for (size_t start = 0; start < step.size();) {
        // Without a further '>' find() gives npos, which min() turns into the end of the step.
        const size_t end = std::min(step.find('>', start), step.size());
        const auto point = asPoint(step.substr(start, end - start));
        if (!point) return {};
        points.push_back(*point);
        start = end + 1;
    }
    return points;
}

void take(Player& player, std::string_view step) {
    const std::string_view allButLast = step.substr(0, step.size() - 1);
    if (const auto seconds = asNumber(allButLast); seconds && step.ends_with('s')) {
        // "1.5s" becomes 1500000 here. A word such as "abs" is no number before its s and falls
        // through to the tests below.
        return player.wait(Time{std::llround(*seconds * 1e6)});
    }
    if (step.ends_with('!')) return player.doubleTap(allButLast);
    // Must come before the test for '>', which would take the points of "10,20>30,40" for names. A
    // lone "10,20" is a press and release there.
    if (const auto points = pointsOf(step); !points.empty()) return player.stroke(points);
    if (const size_t sign = step.find('>'); sign != std::string_view::npos) {
        return forEachPair(step, sign, [&](const std::string& piece, const std::string& to) {
            const auto point = asPoint(to);
            point ? player.drag(piece, *point) : player.drag(piece, to);
        });
    }
    if (const size_t sign = step.find('='); sign != std::string_view::npos) {
        return forEachPair(step, sign, [&](const std::string& first, const std::string& second) {
            player.tap(first);
            player.tap(second);
        });
    }
    for (const std::string& name : namesOf(std::string{step})) player.tap(name);
}

}  // namespace

std::string_view wordFor(Outcome outcome) {
    return outcomeWords.at(static_cast<size_t>(outcome));
}

std::vector<Play> readPlays(const std::filesystem::path& file) {
    static const std::regex heading{R"((\w+) +(cheered|refused|quiet):)"};
    std::ifstream in{file};
    if (!in) throw CannotPlay{"cannot read " + file.string()};
    std::vector<Play> plays;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = line.substr(0, line.find('#'));
        // The match must begin the line but need not fill it: in lession3.txt "p1 cheered: a3"
        // gives the path Menu4/lession3/p1, and " a3" is left as the first steps.
        if (std::smatch match;
            std::regex_search(line, match, heading, std::regex_constants::match_continuous)) {
            const auto outcome =
                static_cast<Outcome>(std::ranges::find(outcomeWords, match.str(2)) - outcomeWords.begin());
            plays.push_back(
                {"Menu4/" + file.stem().string() + "/" + match.str(1), outcome, match.suffix(), number});
        } else if (line.starts_with(' ') && !plays.empty()) {
            // The leading space stays, and keeps the last word so far apart from the first one
            // here.
            plays.back().steps += line;
        } else if (!trimmed(line).empty()) {
            throw CannotPlay{file.string() + ":" + std::to_string(number) + ": this is not a play"};
        }
    }
    return plays;
}

Outcome perform(Player& player, std::string_view steps, const std::function<void()>& shot) {
    // Only notices past this count belong to the play, so `shot` must not take the notices or
    // reopen a scene, which would shorten the list.
    const auto earlier = player.notices().size();
    for (const std::string_view step : wordsOf(steps)) step == "shot" ? shot() : take(player, step);
    Outcome outcome = Outcome::Quiet;
    for (const Notice& notice : std::span{player.notices()}.subspan(earlier)) {
        if (notice.kind != Notice::Kind::Loaded) continue;
        // Later notices overwrite earlier ones: a refusal followed by a success counts as Cheered.
        if (notice.scene.starts_with("Menu4/dui")) outcome = Outcome::Cheered;
        if (notice.scene.starts_with("Menu4/cuo")) outcome = Outcome::Refused;
    }
    return outcome;
}

}  // namespace pond
