// An XML element as a plain value that remembers where it was written.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/fault.h"

namespace pond {

struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 1;
};

struct Node {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;  ///< With each run of white space made one space.
    std::vector<Node> children;
    Origin origin;
    /// For what a kit part made: the line of the scene file that used the part.
    Origin use;

    const std::string* find(std::string_view attribute) const;
    const std::string& required(std::string_view attribute) const;
    Fault fault(const std::string& what) const;
};

/// Runs `work`, and lays whatever it finds malformed at the door of `node`.
template <typename Work>
auto blaming(const Node& node, Work work) {
    try {
        return work();
    } catch (const Malformed& error) {
        throw Unloadable{node.fault(error.what())};
    }
}

/// Reads `file`, whose top element must be `rootTag`, from `folder`. Throws `Unloadable`.
Node readMarkup(const std::filesystem::path& folder, const std::string& file, std::string_view rootTag);

/// True for names like "pip/sit", which cannot lead out of the folder they are looked up in.
bool isPlainName(std::string_view name);

}  // namespace pond
