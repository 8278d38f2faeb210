/*
 * Loads the shared parts and constants once, then hands out further kit files as they are asked
 * for. files_ owns the trees and parts_ points into them; a std::map leaves its entries in place
 * as it grows, so those pointers hold while more files are read.
 */
#include "content/markup/kit.h"

#include <set>

#include "content/markup/expression.h"

namespace pond {

Kit::Kit(std::filesystem::path appFolder) : appFolder_(std::move(appFolder)) {
    std::set<std::string> names;
    // With an error code, a missing folder gives an empty kit instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator{appFolder_ / "kit", noFolder}) {
        if (entry.path().extension() == ".xml" && isPlainName(entry.path().stem().string())) {
            names.insert(entry.path().stem());
        }
    }
    // The set makes the order alphabetical and not that of the folder, so a constant can build on
    // one from an earlier file on any machine.
    for (const std::string& name : names) {
        for (const Node& definition : file(name).children) blaming(definition, [&] { adopt(definition); });
    }
}

const Node* Kit::part(std::string_view name) const {
    const auto found = parts_.find(name);
    return found == parts_.end() ? nullptr : found->second;
}

const Node& Kit::file(const std::string& name) {
    if (!isPlainName(name)) throw Malformed{inQuotes(name) + " is not the name of a kit file"};
    // Each file is read once. Parts of a file fetched later are not adopted, so part does not find
    // them.
    if (!files_.contains(name)) files_.emplace(name, readMarkup(appFolder_, "kit/" + name + ".xml", "kit"));
    return files_.at(name);
}

void Kit::adopt(const Node& definition) {
    if (definition.tag == "let") {
        for (const auto& [name, value] : definition.attributes)
            constants_.set(name, interpolate(value, constants_));
    } else if (definition.tag != "part") {
        throw Malformed{"the kit holds only <part> and <let>"};
    } else if (!parts_.emplace(definition.required("tag"), &definition).second) {
        throw Malformed{"the kit already has a part " + inQuotes(definition.required("tag"))};
    }
}

}  // namespace pond
