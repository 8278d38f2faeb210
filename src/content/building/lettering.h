// Turns text into outlines in the app's type, so that text is drawn, scaled and hit like any other shape.
#pragma once

#include <memory>
#include <string>

#include "stage/path.h"

namespace pond {

class Lettering {
public:
    Lettering();
    ~Lettering();

    /// The outline at size 1, with the middle of a numeral's height on y = 0.
    Path outlineOf(const std::string& text);

private:
    struct Typesetter;

    std::unique_ptr<Typesetter> typesetter_;
};

}  // namespace pond
