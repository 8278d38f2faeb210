// The parts and constants that scenes share: every file directly in kit/, and those further in on request.
#pragma once

#include <map>

#include "content/markup/node.h"
#include "content/markup/values.h"

namespace pond {

class Kit {
public:
    /// Throws `Unloadable` when a file of the kit is faulty.
    explicit Kit(std::filesystem::path appFolder);

    const Variables& constants() const { return constants_; }
    const Node* part(std::string_view name) const;
    /// The kit file that `<use kit="lessons/shapes"/>` names.
    const Node& file(const std::string& name);

private:
    void adopt(const Node& definition);

    std::filesystem::path appFolder_;
    std::map<std::string, Node> files_;
    std::map<std::string, const Node*, std::less<>> parts_;
    Variables constants_;
};

}  // namespace pond
