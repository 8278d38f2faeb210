// The values of expressions, and the functions that expressions can call.
#pragma once

#include <variant>

#include "content/markup/values.h"

namespace pond {

class Value {
public:
    Value(double number = 0) : value_(number) {}
    Value(std::string text) : value_(std::move(text)) {}

    double number() const;
    std::string text() const;
    /// False for nothing, 0 and "no".
    bool truth() const;

private:
    std::variant<double, std::string> value_;
};

Value call(std::string_view function, const std::vector<Value>& arguments, const Variables& variables);

}  // namespace pond
