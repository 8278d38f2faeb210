// What can be wrong with a scene file.
#pragma once

#include <stdexcept>
#include <string>

namespace pond {

struct Fault {
    std::string file;
    int line = 1;
    std::string what;

    friend bool operator==(const Fault&, const Fault&) = default;
};

/// "file:line: what", as the check prints it.
inline std::string describe(const Fault& fault) {
    return fault.file + ':' + std::to_string(fault.line) + ": " + fault.what;
}

/// Thrown by code that sees what is wrong but not where; whoever holds the node makes it `Unloadable`.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown when a scene cannot be made from its file.
struct Unloadable : std::runtime_error {
    explicit Unloadable(Fault cause) : std::runtime_error(cause.what), fault(std::move(cause)) {}

    Fault fault;
};

inline std::string inQuotes(std::string_view text) {
    return '"' + std::string{text.substr(0, 80)} + '"';
}

}  // namespace pond
