/*
 * Carries the values that expressions work with and the functions they call. A Value holds a
 * number or a text and converts when asked, so a fault in a text shows up where a number is
 * needed, as a Malformed. call finds a function by name and number of arguments; mix stands apart
 * from the table because it needs the variables to look up colour names.
 */
#include "content/markup/functions.h"

#include <algorithm>

#include "content/fault.h"

namespace pond {
namespace {

using Arguments = const std::vector<Value>&;

struct Function {
    std::string_view name;
    size_t arity;
    Value (*apply)(Arguments);
};

// Takes any form listOf does: '1..4' gives 10, and an empty list gives 0.
Value sum(Arguments a) {
    double total = 0;
    for (const std::string& item : listOf(a[0].text())) total += numberOf(item);
    return total;
}

/// Where an item first stands in a list, counted from 1; 0 if it is not there.
Value place(Arguments a) {
    const auto items = listOf(a[0].text());
    // Items are compared as text, so a number matches by how it is written out.
    const auto found = std::ranges::find(items, a[1].text());
    return found == items.end() ? 0.0 : static_cast<double>(found - items.begin() + 1);
}

/// All of the text when the mark is not in it.
Value before(Arguments a) {
    // With ':' as the mark, '3:40' gives '3' here and '40' from after. A missing mark makes find
    // return npos, which substr takes as the whole text.
    return a[0].text().substr(0, a[0].text().find(a[1].text()));
}

/// Nothing when the mark is not in the text.
Value after(Arguments a) {
    const size_t found = a[0].text().find(a[1].text());
    return found == std::string::npos ? "" : a[0].text().substr(found + a[1].text().size());
}

/// A fixed but scattered fraction for each number, for things that should not look lined up.
Value noise(Arguments a) {
    // The same number gives the same fraction on each call, so a scene does not shift when it is
    // built again.
    const double scrambled = std::sin(a[0].number() * 127.1 + 1) * 43758.5453;
    // Taking off the floor, not the whole part, keeps negative numbers in the range from 0 up to 1
    // too.
    return scrambled - std::floor(scrambled);
}

// The apply functions index their arguments unchecked and rely on call having matched the arity.
constexpr Function functions[] = {
    {"min", 2, [](Arguments a) -> Value { return std::min(a[0].number(), a[1].number()); }},
    {"max", 2, [](Arguments a) -> Value { return std::max(a[0].number(), a[1].number()); }},
    {"abs", 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"ceil", 1, [](Arguments a) -> Value { return std::ceil(a[0].number()); }},
    {"round", 1, [](Arguments a) -> Value { return std::round(a[0].number()); }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }},
    {"sin", 1, [](Arguments a) -> Value { return std::sin(radians(a[0].number())); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(radians(a[0].number())); }},
    {"count", 1, [](Arguments a) -> Value { return static_cast<double>(listOf(a[0].text()).size()); }},
    {"sum", 1, sum},
    {"place", 2, place},
    {"before", 2, before},
    {"after", 2, after},
    {"numeric", 1, [](Arguments a) -> Value { return asNumber(a[0].text()).has_value(); }},
    {"noise", 1, noise},
};

Value mix(Arguments a, const Variables& names) {
    const Colour from = colourOf(a[0].text(), names);
    const Colour to = colourOf(a[1].text(), names);
    // Going by way of text refuses a NaN, which clamp would let through. A share of 1.5 counts as
    // 1.
    const double share = std::clamp(numberOf(a[2].text()), 0.0, 1.0);
    Colour mixed;
    for (const int shift : {16, 8, 0}) {
        // Each channel is blended by itself: black and white at 0.5 give 127.5, rounded to 128,
        // hence #808080.
        const double channel = std::lerp(from.rgb >> shift & 0xFF, to.rgb >> shift & 0xFF, share);
        mixed.rgb |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return textOf(mixed);
}

}  // namespace

double Value::number() const {
    const auto* number = std::get_if<double>(&value_);
    // Throws Malformed when the text is not a number within the limits of asNumber.
    return number ? *number : numberOf(std::get<std::string>(value_));
}

std::string Value::text() const {
    const auto* number = std::get_if<double>(&value_);
    // A number is written with at most four decimals, and one beyond a million throws.
    return number ? textOf(*number) : std::get<std::string>(value_);
}

bool Value::truth() const {
    // Judged by the written form: 0.00001 is written as 0 and is false, while the text '0.0' is
    // true.
    const std::string word = text();
    return !word.empty() && word != "0" && word != "no";
}

Value call(std::string_view function, const std::vector<Value>& arguments, const Variables& variables) {
    if (function == "mix" && arguments.size() == 3) return mix(arguments, variables);
    for (const Function& known : functions) {
        // The arity is part of the match, so min with three values is reported as unknown for that
        // count.
        if (known.name == function && known.arity == arguments.size()) return known.apply(arguments);
    }
    throw Malformed{"no function " + inQuotes(function) + " takes " + std::to_string(arguments.size()) +
                    " values"};
}

}  // namespace pond
