#include "host/paint/svg_library.h"

#include <librsvg/rsvg.h>

#include <filesystem>
#include <fstream>

namespace pond {
namespace {

std::string readFile(const std::string& file) {
    constexpr std::uintmax_t largest = 4 << 20;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > largest) return {};
    std::string text(size, '\0');
    std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text));
    return text;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// Parsed from memory, a document has no address, and so cannot refer to any other file.
RsvgHandle* parse(const Picture& picture) {
    std::string text = readFile(picture.file);
    if (text.empty()) return nullptr;
    for (const auto& [from, to] : picture.replacements) replaceAll(text, from, to);
    return rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr);
}

RsvgRectangle pageOf(RsvgHandle* handle) {
    RsvgRectangle page{};
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &page.width, &page.height)) return page;
    gboolean hasViewBox = false;
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &page);
    return hasViewBox ? RsvgRectangle{0, 0, page.width, page.height} : RsvgRectangle{};
}

}  // namespace

struct SvgLibrary::Document {
    explicit Document(const Picture& picture)
        : handle(parse(picture), g_object_unref), page(handle ? pageOf(handle.get()) : RsvgRectangle{}) {}

    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle;
    RsvgRectangle page;
};

void addSource(CacheKey& key, const Picture& picture) {
    key << picture.file << picture.replacements.size();
    for (const auto& [from, to] : picture.replacements) key << from << to;
}

void SvgLibrary::draw(const Picture& picture, Canvas& canvas) {
    CacheKey key;
    addSource(key, picture);
    const auto& [handle, page] = *documents_.get(key, 1, [&] { return std::make_shared<Document>(picture); });
    if (page.width <= 0 || page.height <= 0) return;
    const Box& box = picture.box;
    const Matrix stretch{box.width() / page.width, 0, 0, box.height() / page.height, box.left, box.top};
    canvas.transform(stretch);
    if (cairo_status(canvas.context()) != CAIRO_STATUS_SUCCESS) return;
    rsvg_handle_render_document(handle.get(), canvas.context(), &page, nullptr);
}

}  // namespace pond
