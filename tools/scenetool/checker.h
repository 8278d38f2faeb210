// `scenetool check`: holds scene files against what their behaviour binds to, and against the house rules.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/fault.h"
#include "host/paint/svg_library.h"
#include "stage/element.h"

namespace pond {

class Scene;

/// Reads each picture and recording once, however many scenes use it.
class Checker {
public:
    explicit Checker(std::filesystem::path appFolder) : appFolder_(std::move(appFolder)) {}

    /// Loads the scene, sets it up and audits it; draws its pictures as the painter does, and decodes its
    /// recordings to their ends. A line that has no recording yet is no fault here.
    std::vector<Fault> scene(const std::string& path);

private:
    void auditPictures(const Scene& scene, const Element& element, std::vector<Fault>& faults);
    void auditRecordings(const Scene& scene, std::vector<Fault>& faults);
    std::string inFolder(const std::string& file) const;

    std::filesystem::path appFolder_;
    SvgLibrary pictures_;
    std::map<std::string, std::optional<std::string>> recordingFaults_;
};

/// The spoken lines of the scenes that have no recording yet, each once: where it is first written, and all
/// its words.
std::vector<Fault> unrecordedLines(const std::filesystem::path& appFolder,
                                   const std::vector<std::string>& paths);

/// Holds the catalogue against the scene files: every row has its file, every file its row, and every
/// scene a route of taps from the lesson pickers, unless the chain says that no scene opens it.
std::vector<Fault> checkCatalogue(const std::filesystem::path& appFolder);

}  // namespace pond
