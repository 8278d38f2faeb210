/*
 * Converts between attribute text and the numbers, lists and colours it stands for, and looks
 * names up through nested scopes. Numbers pass the same limit on the way in and on the way out.
 * Text that does not fit is thrown as Malformed, except by asNumber, which lets the caller try
 * another reading.
 */
#include "content/markup/values.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "content/fault.h"

namespace pond {
namespace {

constexpr std::string_view spaces = " \t\r\n";
constexpr double largestNumber = 1e6;
constexpr size_t longestList = 2000;

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        // Empty pieces are dropped, so "a;;b" has two items. The pieces are views, so the text has
        // to outlive them.
        if (const auto piece = trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

void append(std::vector<std::string>& items, std::string_view item) {
    // Checked item by item, so a range such as 1..1000000 stops at its 2001st item instead of
    // being built in full.
    if (items.size() == longestList) throw Malformed{"the list is too long"};
    items.emplace_back(item);
}

void appendSpeltOut(std::vector<std::string>& items, std::string_view word) {
    if (const size_t dots = word.find(".."); dots != std::string_view::npos) {
        // The ends are rounded and both included: 1..3 gives 1, 2 and 3, while 3..1 gives nothing.
        // A word containing two dots in a row has to be a range, or numberOf throws.
        const auto last = std::lround(numberOf(word.substr(dots + 2)));
        for (auto n = std::lround(numberOf(word.substr(0, dots))); n <= last; ++n)
            append(items, std::to_string(n));
    } else if (const size_t star = word.find('*'); star != std::string_view::npos) {
        // red*3 gives red three times, and a count of 0 or less gives nothing.
        for (auto n = std::lround(numberOf(word.substr(star + 1))); n > 0; --n)
            append(items, word.substr(0, star));
    } else {
        append(items, word);
    }
}

}  // namespace

const std::string* Variables::find(std::string_view name) const {
    // Searched from the newest entry back and then outwards, so an inner name hides an outer one.
    for (auto entry = values_.rbegin(); entry != values_.rend(); ++entry) {
        if (entry->first == name) return &entry->second;
    }
    return outer_ ? outer_->find(name) : nullptr;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) + 1 - first);
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    return split(text, spaces);
}

std::optional<double> asNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "5px", " 5" and "+5" are not numbers.
    const bool whole = error == std::errc{} && end == text.data() + text.size();
    // A NaN fails this comparison, so "nan" is not a number either.
    return whole && std::abs(number) <= largestNumber ? std::optional{number} : std::nullopt;
}

double numberOf(std::string_view text) {
    if (const auto number = asNumber(trimmed(text))) return *number;
    throw Malformed{inQuotes(text) + " is not a usable number"};
}

std::string textOf(double number) {
    // Written with a negation so that a NaN, for which comparisons are false, is refused too.
    if (!(std::abs(number) <= largestNumber)) throw Malformed{"a number is out of all range"};
    // Four decimals hide the small errors of binary fractions: 1 / 3 is written 0.3333.
    const double rounded = std::round(number * 1e4) / 1e4 + 0.0;  // Adding zero turns -0 into 0.
    std::array<char, 32> digits{};
    return {digits.data(),
            std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed).ptr};
}

std::vector<std::string> listOf(std::string_view text) {
    std::vector<std::string> items;
    // The first separator found decides alone: "a, b; c" has the items "a, b" and "c". Ranges and
    // repeats are spelt out only in lists without either sign, so "1..3; 5" keeps "1..3" as it is.
    for (const std::string_view separator : {";", ","}) {
        if (text.find(separator) == std::string_view::npos) continue;
        for (const auto item : split(text, separator)) append(items, item);
        return items;
    }
    for (const auto word : wordsOf(text)) appendSpeltOut(items, word);
    return items;
}

Colour colourOf(std::string_view text, const Variables& names) {
    // A name is looked up once, and its value must itself be a # and six hex digits. An unknown
    // name falls through as it stands and fails the check below.
    const std::string* named = text.starts_with('#') ? nullptr : names.find(text);
    const std::string_view hex = named ? std::string_view{*named} : text;
    Colour colour;
    if (hex.size() == 7 && hex.front() == '#' &&
        std::from_chars(hex.data() + 1, hex.data() + 7, colour.rgb, 16).ptr == hex.data() + 7) {
        return colour;
    }
    throw Malformed{inQuotes(text) + " is not a colour"};
}

std::string textOf(Colour colour) {
    std::array<char, 16> text{};
    // Padded to six digits, so that 255 becomes #0000FF and colourOf can read it back.
    std::snprintf(text.data(), text.size(), "#%06X", colour.rgb);
    return text.data();
}

}  // namespace pond
