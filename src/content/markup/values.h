// The plain values that attributes hold: numbers, lists and colours, and the variables that name them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/drawing.h"

namespace pond {

/// Named texts; a name not found here is looked for in the outer variables.
class Variables {
public:
    explicit Variables(const Variables* outer = nullptr) : outer_(outer) {}

    void set(std::string name, std::string value) { values_.emplace_back(std::move(name), std::move(value)); }
    const std::string* find(std::string_view name) const;

private:
    const Variables* outer_;
    std::vector<std::pair<std::string, std::string>> values_;
};

std::string_view trimmed(std::string_view text);
std::vector<std::string_view> wordsOf(std::string_view text);

/// A number small enough to be meant, or nothing.
std::optional<double> asNumber(std::string_view text);
double numberOf(std::string_view text);
std::string textOf(double number);

/// Items are parted by semicolons if there are any, else by commas, else by spaces.
/// Between spaces, "1..4" stands for 1 2 3 4 and "duck*2" for duck duck.
std::vector<std::string> listOf(std::string_view text);

/// "#RRGGBB", or the name of a variable that holds such a text.
Colour colourOf(std::string_view text, const Variables& names);
std::string textOf(Colour colour);

}  // namespace pond
