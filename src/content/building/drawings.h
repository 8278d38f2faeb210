// Makes the drawings that <rect>, <circle>, <ellipse>, <polygon>, <path>, <text> and <pic> describe.
#pragma once

#include <unordered_map>

#include "content/building/attributes.h"
#include "content/building/lettering.h"

namespace pond {

class Drawings {
public:
    explicit Drawings(std::filesystem::path appFolder) : appFolder_(std::move(appFolder)) {}

    /// Reads the attributes still unread. Equal descriptions share one drawing, in all scenes.
    /// A picture whose file is missing is added to `flaws`, and keeps its place on the stage.
    std::shared_ptr<const Drawing> make(Attributes& attributes, const Variables& colours,
                                        std::vector<Fault>& flaws);

private:
    Shape shapeOf(Attributes& attributes, const Variables& colours);
    Path outlineOf(Attributes& attributes);
    Path textOutlineOf(Attributes& attributes);
    std::filesystem::path pictureFile(std::string_view name) const;

    std::filesystem::path appFolder_;
    Lettering lettering_;
    std::unordered_map<std::string, std::shared_ptr<const Drawing>> made_;
};

}  // namespace pond
