// Reads and draws SVG files, keeping the recent ones parsed.
#pragma once

#include "host/paint/cache.h"
#include "host/paint/canvas.h"

namespace pond {

/// Adds what decides the SVG text of `picture`.
void addSource(CacheKey& key, const Picture& picture);

class SvgLibrary {
public:
    /// Stretches the picture over its box. A missing or broken file draws nothing.
    /// The canvas must be upright: turned or mirrored, the library loses a picture's translucent layers.
    void draw(const Picture& picture, Canvas& canvas);

private:
    struct Document;

    static constexpr size_t documentsKept = 48;
    Cache<std::shared_ptr<const Document>> documents_{documentsKept};
};

}  // namespace pond
