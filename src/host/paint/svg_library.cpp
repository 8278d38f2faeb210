/*
 * Loads SVG files, applies a picture's text replacements, parses the result with librsvg and draws
 * it stretched to the picture's box. Parsed documents are cached by file name and replacements. A
 * failure is kept as text in the document, so it is cached like a success and serves both `draw`
 * and `faultOf`.
 */
#include "host/paint/svg_library.h"

#include <librsvg/rsvg.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace pond {
namespace {

constexpr std::uintmax_t largestFile = 4 << 20;

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search goes on after the inserted text, so replacing "a" by "aa" in "aba" ends with
    // "aabaa" instead of looping. An empty `from` would match everywhere, hence the return above.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Prefers the size the document states, then that of its view box with the origin set to zero.
// With neither, the page stays empty and the constructor reports a fault.
RsvgRectangle pageOf(RsvgHandle* handle) {
    RsvgRectangle page{};
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &page.width, &page.height)) return page;
    gboolean hasViewBox = false;
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &page);
    return hasViewBox ? RsvgRectangle{0, 0, page.width, page.height} : RsvgRectangle{};
}

}  // namespace

struct SvgLibrary::Document {
    explicit Document(const Picture& picture) {
        std::error_code error;
        // With an error code this does not throw, and the size is checked before any memory is
        // taken for the text.
        const auto size = std::filesystem::file_size(picture.file, error);
        if (error)
            fault = "there is no such file";
        else if (size > largestFile)
            fault = "it is larger than 4 MiB";
        if (!fault.empty()) return;
        std::string text(size, '\0');
        std::ifstream(picture.file, std::ios::binary).read(text.data(), std::ssize(text));
        for (const auto& [from, to] : picture.replacements) replaceAll(text, from, to);
        parse(text);
        // `draw` divides by the page's sides, so they must be positive in a document without a
        // fault.
        if (fault.empty() && (page.width <= 0 || page.height <= 0)) fault = "it has no size";
    }

    /// Parsed from memory, a document has no address, and so cannot refer to any other file.
    void parse(const std::string& text) {
        GError* error = nullptr;
        handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        if (handle) {
            page = pageOf(handle.get());
        } else {
            // The message is copied before the error that owns it is freed, and loses its trailing
            // newlines.
            fault = error ? error->message : "it is not SVG";
            fault.erase(fault.find_last_not_of('\n') + 1);
        }
        if (error) g_error_free(error);
    }

    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle{nullptr, g_object_unref};
    RsvgRectangle page{};
    std::string fault;
};

void addSource(CacheKey& key, const Picture& picture) {
    // The count comes before the pairs because callers may add more to the key after them.
    key << picture.file << picture.replacements.size();
    for (const auto& [from, to] : picture.replacements) key << from << to;
}

const SvgLibrary::Document& SvgLibrary::document(const Picture& picture) {
    CacheKey key;
    addSource(key, picture);
    return *documents_.get(key, 1, [&] { return std::make_shared<Document>(picture); });
}

void SvgLibrary::draw(const Picture& picture, Canvas& canvas) {
    // The names bind to the members of Document in the order of their declaration, so reordering
    // those would break this.
    const auto& [handle, page, fault] = document(picture);
    if (!fault.empty()) {
        // `insert` succeeds only the first time, so a file is reported once however often it is
        // drawn.
        if (told_.insert(picture.file).second)
            std::cerr << "cannot draw " << picture.file << ": " << fault << '\n';
        return;
    }
    const Box& box = picture.box;
    // A page 200 wide in a box 50 wide is scaled by 0.25, then moved to the box's corner.
    const Matrix stretch{box.width() / page.width, 0, 0, box.height() / page.height, box.left, box.top};
    canvas.transform(stretch);
    if (cairo_status(canvas.context()) != CAIRO_STATUS_SUCCESS) return;
    rsvg_handle_render_document(handle.get(), canvas.context(), &page, nullptr);
}

std::optional<std::string> SvgLibrary::faultOf(const Picture& picture) {
    // Loads the document if it is not cached yet, so this works before anything is drawn.
    const std::string& fault = document(picture).fault;
    return fault.empty() ? std::nullopt : std::optional{fault};
}

}  // namespace pond
