// Reads and draws SVG files, keeping the recent ones parsed.
#pragma once

#include <optional>
#include <set>

#include "host/paint/cache.h"
#include "host/paint/canvas.h"

namespace pond {

/// Adds what decides the SVG text of `picture`.
void addSource(CacheKey& key, const Picture& picture);

class SvgLibrary {
public:
    /// Stretches the picture over its box. A missing or broken file draws nothing, and says so on standard
    /// error, once for each file.
    /// The canvas must be upright: turned or mirrored, the library loses a picture's translucent layers.
    void draw(const Picture& picture, Canvas& canvas);
    /// Why the picture draws nothing, if it does not draw.
    std::optional<std::string> faultOf(const Picture& picture);

private:
    struct Document;

    const Document& document(const Picture& picture);

    static constexpr size_t documentsKept = 48;
    Cache<std::shared_ptr<const Document>> documents_{documentsKept};
    std::set<std::string> told_;
};

}  // namespace pond
