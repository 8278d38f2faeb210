/*
 * Reads and computes an expression in one pass by recursive descent, without building a tree. The
 * methods call each other from loosest to tightest binding: choice, operation, unary, primary, and
 * back to choice inside brackets. They share rest_, the text still to be read, and live_, which is
 * off while a branch not taken is being read. Faults are thrown as Malformed for a caller that
 * knows the line. interpolate cuts the expressions out of a text and puts their values in place.
 */
#include "content/markup/expression.h"

#include <cctype>
#include <utility>

#include "content/fault.h"

namespace pond {
namespace {

constexpr int deepestNesting = 40;
// Checked after each value is put in, so that values built from one another cannot keep doubling
// unnoticed.
constexpr size_t longestText = 20'000;

using Operand = const Value&;

// A higher strength binds tighter. The signs == and != compare texts, which are rounded to four
// decimals, so 0.1 + 0.2 == 0.3 holds.
struct Operator {
    std::string_view sign;
    int strength;
    Value (*apply)(Operand, Operand);
};

// The result takes the sign of b: -1 % 5 is -1 - 5 * -1 = 4, which suits counting round in a
// circle. A b of 0 is not refused here; it gives a NaN, which textOf rejects once the value
// becomes text.
Value modulo(Operand a, Operand b) {
    return a.number() - b.number() * std::floor(a.number() / b.number());
}

// Longer signs come before the shorter ones they begin with.
constexpr Operator operators[] = {
    {"or", 1, [](Operand a, Operand b) { return a.truth() ? a : b; }},
    {"and", 2, [](Operand a, Operand b) { return a.truth() ? b : a; }},
    {"==", 3, [](Operand a, Operand b) -> Value { return a.text() == b.text(); }},
    {"!=", 3, [](Operand a, Operand b) -> Value { return a.text() != b.text(); }},
    {">=", 3, [](Operand a, Operand b) -> Value { return a.number() >= b.number(); }},
    {"<=", 3, [](Operand a, Operand b) -> Value { return a.number() <= b.number(); }},
    {">", 3, [](Operand a, Operand b) -> Value { return a.number() > b.number(); }},
    {"<", 3, [](Operand a, Operand b) -> Value { return a.number() < b.number(); }},
    {"+", 4, [](Operand a, Operand b) -> Value { return a.number() + b.number(); }},
    {"-", 4, [](Operand a, Operand b) -> Value { return a.number() - b.number(); }},
    {"*", 5, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"/", 5, [](Operand a, Operand b) -> Value { return a.number() / b.number(); }},
    {"%", 5, modulo},
};

// The dot belongs to words so that 0.5 is read as one; the minus does not, so a-1 is a
// subtraction. The cast is needed because isalnum is undefined for negative values.
bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

/// Works the expression out as it reads it. A branch that is not taken is read, but not worked out.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

    Value whole() {
        Value value = choice();
        // Without this, "1 2" would quietly count as 1.
        if (!trimmed(rest_).empty()) throw Malformed{"cannot make sense of " + inQuotes(rest_)};
        return value;
    }

private:
    Value choice() {
        const Nesting nesting{depth_};
        Value condition = operation(1);
        if (!take("?")) return condition;
        // In a dead branch the condition may be a mere placeholder, so its truth is not asked.
        // Both branches then stay dead, since branch never turns live_ back on.
        const bool first = live_ && condition.truth();
        const Value ifTrue = branch(first, [this] { return choice(); });
        expect(":");
        const Value ifFalse = branch(!first, [this] { return choice(); });
        return first ? ifTrue : ifFalse;
    }

    Value operation(int weakest) {
        Value left = unary();
        while (const Operator* op = takeOperator(weakest)) {
            // When the left side settles it, the right is only read, so "n != 0 and 6 / n > 1"
            // does no division for n = 0. The operator then returns its left operand and ignores
            // the placeholder on the right.
            const bool settled = (op->sign == "or" && left.truth()) || (op->sign == "and" && !left.truth());
            // Asking for a strength one higher on the right groups equal signs from the left: 10 -
            // 4 - 3 is 3. In 1 + 2 * 3 the right side takes 2 * 3 first, giving 7.
            const Value right = branch(!settled, [&] { return operation(op->strength + 1); });
            if (live_) left = op->apply(left, right);
        }
        return left;
    }

    Value unary() {
        const Nesting nesting{depth_};
        // Binds tighter than the operators, so "not a == b" means "(not a) == b".
        if (take("not")) return unary().truth() ? 0 : 1;
        if (take("-")) {
            const Value value = unary();
            // A placeholder text would make number() throw, so a dead branch skips the sum.
            return live_ ? -value.number() : 0;
        }
        Value value = primary();
        while (take("[")) value = itemOf(value);
        return value;
    }

    Value primary() {
        if (take("(")) return closedBy(")");
        if (take("'")) {
            // Starts right after the quote, so leading spaces are kept. There is no escape: the
            // next quote ends the text.
            const std::string_view text = advance(std::min(rest_.find('\''), rest_.size()));
            expect("'");
            return std::string{text};
        }
        const std::string_view word =
            advance(std::ranges::find_if_not(rest_, isWordCharacter) - rest_.begin());
        if (word.empty()) throw Malformed{"a value is missing before " + inQuotes(rest_)};
        // Numbers are tried first, then calls, then variables, so a variable named like a number
        // cannot be reached. A name must exist even in a branch that is not taken.
        if (const auto number = asNumber(word)) return *number;
        if (take("(")) return callOf(word);
        if (const std::string* value = variables_.find(word)) return *value;
        throw Malformed{"nothing is called " + inQuotes(word)};
    }

    Value itemOf(const Value& list) {
        const Value index = closedBy("]");
        if (!live_) return {};
        const auto items = listOf(list.text());
        const double place = index.number();
        // Items count from 1 and fractions are cut off, so both 2 and 2.7 pick the second. A NaN
        // fails both comparisons and ends in the error below.
        if (place >= 1 && place <= static_cast<double>(items.size()))
            return items[static_cast<size_t>(place) - 1];
        throw Malformed{"the list " + inQuotes(list.text()) + " has no item " + index.text()};
    }

    Value callOf(std::string_view function) {
        // One argument is read without a check, so an empty pair of brackets is an error.
        std::vector<Value> arguments{choice()};
        while (take(",")) arguments.push_back(choice());
        expect(")");
        return live_ ? call(function, arguments, variables_) : Value{};
    }

    Value closedBy(std::string_view sign) {
        Value value = choice();
        expect(sign);
        return value;
    }

    template <typename Read>
    Value branch(bool taken, Read read) {
        // Combining with the old value keeps everything nested in a dead branch dead, whatever its
        // own conditions say.
        const bool wasLive = std::exchange(live_, live_ && taken);
        Value value = read();
        live_ = wasLive;
        return value;
    }

    const Operator* takeOperator(int weakest) {
        for (const Operator& op : operators) {
            if (op.strength >= weakest && take(op.sign)) return &op;
        }
        return nullptr;
    }

    bool take(std::string_view sign) {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        const bool runsOn = rest_.size() > sign.size() && isWordCharacter(rest_[sign.size()]);
        // Keeps "or" from matching the start of "orange". A sign such as "-" may run straight into
        // a word, as in "-3".
        if (runsOn && isWordCharacter(sign.back())) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) throw Malformed{inQuotes(sign) + " is missing before " + inQuotes(rest_)};
    }

    std::string_view advance(size_t count) {
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    // Both choice and unary count, so a pair of brackets costs two levels: 19 pairs reach exactly
    // 40 and a 20th is refused.
    struct Nesting {
        explicit Nesting(int& counter) : depth(++counter) {
            if (depth > deepestNesting) throw Malformed{"the expression is nested too deeply"};
        }
        ~Nesting() { --depth; }

        int& depth;
    };

    std::string_view rest_;
    const Variables& variables_;
    bool live_ = true;
    int depth_ = 0;
};

}  // namespace

Value evaluate(std::string_view expression, const Variables& variables) {
    return Evaluator{expression, variables}.whole();
}

std::string interpolate(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the expression, even one inside quotes, so braces do not
        // nest.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw Malformed{"a brace is not closed in " + inQuotes(text)};
        result.append(text.substr(0, open));
        result.append(evaluate(text.substr(open + 1, close - open - 1), variables).text());
        if (result.size() > longestText) throw Malformed{"the text is too long"};
        // Values go into result and are never searched for braces again. "Row {1 + 1} of {n}" with
        // n at 5 becomes "Row 2 of 5".
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace pond
