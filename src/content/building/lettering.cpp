/*
 * Sets a line of text with Pango, has Cairo flatten its outline into straight pieces, and copies
 * those into a Path. One typesetter is kept for the life of the Lettering and used again by each
 * call, so a call must first replace the text and clear the path that the last one left. Text is
 * set at a large fixed size without hinting, then scaled down to size 1.
 */
#include "content/building/lettering.h"

#include <pango/pangocairo.h>

#include "content/fault.h"

namespace pond {
namespace {

constexpr double typesetSize = 256;
constexpr double numeralHeight = 0.69;
constexpr size_t longestText = 200;

// The release function is part of the type, so the pointer carries no deleter of its own to set
// up. A null pointer is not released.
template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* thing) { release(thing); })>;

Path pathOf(const cairo_path_t& flat, const Matrix& transform) {
    Path path;
    // An entry is a header followed by its points, and the header's length counts both. The path
    // is flat, so no curves turn up here.
    for (int i = 0; i < flat.num_data; i += flat.data[i].header.length) {
        const auto point = [&] {
            return transform * Point{flat.data[i + 1].point.x, flat.data[i + 1].point.y};
        };
        const auto type = flat.data[i].header.type;
        if (type == CAIRO_PATH_CLOSE_PATH) path.close();
        if (type == CAIRO_PATH_LINE_TO) path.lineTo(point());
        if (type != CAIRO_PATH_MOVE_TO) continue;
        // Cairo leaves a stray move after each contour, which would count towards the bounds.
        if (i + 2 < flat.num_data && flat.data[i + 2].header.type == CAIRO_PATH_LINE_TO) path.moveTo(point());
    }
    return path;
}

}  // namespace

struct Lettering::Typesetter {
    // The members below are initialised in the order they are declared, before this body runs, so
    // the layout is ready for use.
    Typesetter() {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(pango_layout_get_context(layout), options.get());

        const Owned<PangoFontDescription, pango_font_description_free> font{
            pango_font_description_from_string("Andika Bold")};
        pango_font_description_set_absolute_size(font.get(), typesetSize * PANGO_SCALE);
        pango_layout_set_font_description(layout, font.get());
        // The tolerance applies at typesetSize: 0.15 / 256 is about 0.0006 of the text's size, or
        // 0.06 units for text at size 100.
        cairo_set_tolerance(cairo, 0.15);
    }
    // A copy would release the same three raw pointers a second time.
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    ~Typesetter() {
        g_object_unref(layout);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }

    /// Unbounded, because Cairo drops the glyphs that lie far outside a surface.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cairo = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cairo);
};

Lettering::Lettering() : typesetter_(std::make_unique<Typesetter>()) {}

// Defined here because the unique_ptr needs the whole Typesetter to delete it, and the header only
// declares it.
Lettering::~Lettering() = default;

Path Lettering::outlineOf(const std::string& text) {
    // This counts bytes, not characters, so accented letters use up the limit sooner.
    if (text.size() > longestText) throw Malformed{"the text is too long"};
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) throw Malformed{"the text is not UTF-8"};
    cairo_t* cairo = typesetter_->cairo;
    pango_layout_set_text(typesetter_->layout, text.c_str(), -1);
    cairo_new_path(cairo);
    // The line belongs to the layout and must not be released here. It is drawn with its baseline
    // on y = 0.
    pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(typesetter_->layout, 0));
    const Owned<cairo_path_t, cairo_path_destroy> flat{cairo_copy_path_flat(cairo)};
    // Numerals stand on the baseline and reach up to -0.69, so moving them down by half of that
    // puts them between -0.345 and 0.345.
    return pathOf(*flat, {1 / typesetSize, 0, 0, 1 / typesetSize, 0, numeralHeight / 2});
}

}  // namespace pond
