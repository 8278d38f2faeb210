// Typed access to a node's attributes that notices the ones nobody asked for. An empty value counts as
// absent.
#pragma once

#include <initializer_list>

#include "content/markup/node.h"
#include "content/markup/values.h"

namespace pond {

class Attributes {
public:
    explicit Attributes(const Node& node) : node_(node), read_(node.attributes.size()) {}

    const Node& node() const { return node_; }
    std::string_view text(std::string_view name);
    std::string_view requiredText(std::string_view name);
    std::optional<double> number(std::string_view name);
    double requiredNumber(std::string_view name) { return numberOf(requiredText(name)); }
    Point point(std::string_view x, std::string_view y) {
        return {number(x).value_or(0), number(y).value_or(0)};
    }
    std::optional<Colour> colour(std::string_view name, const Variables& names);

    /// The value that goes with the attribute's word; the first choice when the attribute is absent.
    template <typename T>
    T choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string_view word = text(name);
        for (const auto& [known, value] : choices) {
            if (word.empty() || word == known) return value;
        }
        throw Malformed{inQuotes(name) + " cannot be " + inQuotes(word)};
    }

    /// The tag, the text and the attributes not yet read, as one string.
    std::string signature() const;
    void skipRest() { read_.assign(read_.size(), true); }
    /// Throws if an attribute was never read, which is how a misspelt one is caught.
    void finish() const;

private:
    const Node& node_;
    std::vector<bool> read_;
};

}  // namespace pond
