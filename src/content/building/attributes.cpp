/*
 * Looks attributes up by name and marks the one found in `read_`, which runs parallel to the
 * node's attribute list. The typed getters all go through `text`, so asking for a value is also
 * what keeps `finish` from rejecting it.
 */
#include "content/building/attributes.h"

namespace pond {

std::string_view Attributes::text(std::string_view name) {
    // Only the first attribute of that name is marked. The view returned points into the node and
    // must not outlive it.
    for (size_t i = 0; i < read_.size(); ++i) {
        if (node_.attributes[i].first != name) continue;
        read_[i] = true;
        return node_.attributes[i].second;
    }
    return {};
}

std::string_view Attributes::requiredText(std::string_view name) {
    const std::string_view value = text(name);
    if (value.empty()) throw Malformed{"<" + node_.tag + "> needs " + inQuotes(name)};
    return value;
}

std::optional<double> Attributes::number(std::string_view name) {
    const std::string_view value = text(name);
    return value.empty() ? std::nullopt : std::optional{numberOf(value)};
}

std::optional<Colour> Attributes::colour(std::string_view name, const Variables& names) {
    const std::string_view value = text(name);
    // The word "none" gives no colour, just like an absent attribute, but still counts as read.
    return value.empty() || value == "none" ? std::nullopt : std::optional{colourOf(value, names)};
}

std::string Attributes::signature() const {
    std::string signature = node_.tag + '\n' + node_.text;
    for (size_t i = 0; i < read_.size(); ++i) {
        const auto& [name, value] = node_.attributes[i];
        // What was read before the call is left out, so the result depends on when this is called.
        if (!read_[i]) signature.append("\n").append(name).append("=").append(value);
    }
    return signature;
}

void Attributes::finish() const {
    for (size_t i = 0; i < read_.size(); ++i) {
        const auto& [name, value] = node_.attributes[i];
        if (!read_[i] && !value.empty())
            throw Malformed{"<" + node_.tag + "> has no attribute " + inQuotes(name)};
    }
}

}  // namespace pond
