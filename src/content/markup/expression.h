// The little language inside {braces}: arithmetic, comparison, choice, lists and a few functions.
#pragma once

#include "content/markup/functions.h"

namespace pond {

Value evaluate(std::string_view expression, const Variables& variables);

/// `text` with each {expression} replaced by its value.
std::string interpolate(std::string_view text, const Variables& variables);

}  // namespace pond
