/*
 * Turns the attributes of one element into a shared, constant drawing: a Picture for a pic tag, a
 * Shape for the other tags it knows. The signature of the description is looked up first, and the
 * attributes are read in full only when nothing is stored under it. A picture takes its box from
 * the proportions in its SVG file, while a shape takes its outline from its tag, with text going
 * through the lettering. Input that makes no sense throws Malformed, but a picture whose
 * proportions cannot be found is reported in the list of flaws and still returned.
 */
#include "content/building/drawings.h"

#include <fstream>

#include "content/building/path_data.h"

namespace pond {
namespace {

constexpr size_t mostKept = 1500;

Box centredBox(double width, double height) {
    if (width < 0 || height < 0) throw Malformed{"a size cannot be negative"};
    return {-width / 2, -height / 2, width / 2, height / 2};
}

/// The width over the height of an SVG file's viewBox.
std::optional<double> aspectOf(const std::filesystem::path& file) {
    constexpr std::string_view opening = "viewBox=\"";
    // A file that cannot be opened leaves these zeros in place, so the search below fails just as
    // it does when the first 1024 bytes hold no viewBox.
    std::string head(1024, '\0');
    std::ifstream{file}.read(head.data(), static_cast<std::streamsize>(head.size()));
    const size_t found = head.find(opening);
    if (found == std::string::npos) return std::nullopt;
    const std::string_view rest = std::string_view{head}.substr(found + opening.size());
    const auto numbers = wordsOf(rest.substr(0, rest.find('"')));
    if (numbers.size() != 4) return std::nullopt;
    const double width = asNumber(numbers[2]).value_or(0);
    const double height = asNumber(numbers[3]).value_or(0);
    // "0 0 32 16" gives 2. Sides below 1, and unreadable ones, which count as 0, give no aspect,
    // so nothing here or in pictureBox divides by zero.
    return width >= 1 && height >= 1 ? std::optional{width / height} : std::nullopt;
}

// A width or height given alone brings the other with it through the aspect; given together they
// stand as they are, even if that stretches the picture.
Box pictureBox(Attributes& attributes, double aspect) {
    const auto width = attributes.number("w");
    const auto height = attributes.number("h");
    if (width) return centredBox(*width, height.value_or(*width / aspect));
    if (height) return centredBox(*height * aspect, *height);
    const double size = attributes.requiredNumber("size");
    // The longer side becomes `size`: with size 100, an aspect of 2 gives 100 by 50, and an aspect
    // of 0.5 gives 50 by 100.
    return centredBox(size * std::min(aspect, 1.0), size / std::max(aspect, 1.0));
}

Picture pictureOf(Attributes& attributes, const std::string& file, double aspect, const Variables& colours) {
    Picture picture{.file = file,
                    .box = pictureBox(attributes, aspect),
                    .tint = attributes.colour("tint", colours),
                    .backdrop = attributes.text("of").starts_with("backdrop/")};
    if (const auto fill = attributes.colour("fill", colours)) {
        picture.replacements.emplace_back("currentColor", textOf(*fill));
    }
    for (const std::string_view swap : wordsOf(attributes.text("recolour"))) {
        const size_t colon = swap.find(':');
        // The colour to replace is "#" and six digits, so the colon must be at index 7. A swap
        // without a colon gives npos and is turned away here too.
        if (colon != 7) throw Malformed{inQuotes(swap) + " is not like \"#f8312f:blue\""};
        picture.replacements.emplace_back(swap.substr(0, colon),
                                          textOf(colourOf(swap.substr(colon + 1), colours)));
    }
    return picture;
}

}  // namespace

std::shared_ptr<const Drawing> Drawings::make(Attributes& attributes, const Variables& colours,
                                              std::vector<Fault>& flaws) {
    std::string signature = attributes.signature();
    if (const auto known = made_.find(signature); known != made_.end()) {
        // The stored drawing already answers for these attributes, so they are skipped instead of
        // being read one by one.
        attributes.skipRest();
        return known->second;
    }
    std::shared_ptr<const Drawing> drawing;
    if (attributes.node().tag == "pic") {
        const auto file = pictureFile(attributes.requiredText("of"));
        const auto aspect = aspectOf(file);
        drawing = std::make_shared<const Drawing>(pictureOf(attributes, file, aspect.value_or(1), colours));
        // Returned before it is stored, so the next use of the same picture looks for the file
        // again and reports its own fault. Until then an aspect of 1 gives it a square place,
        // unless w and h say otherwise.
        if (!aspect) {
            flaws.push_back(
                attributes.node().fault("there is no picture " + inQuotes(attributes.text("of"))));
            return drawing;
        }
    } else {
        drawing = std::make_shared<const Drawing>(shapeOf(attributes, colours));
    }
    attributes.finish();
    // The whole store is emptied when full, so it never holds more than mostKept. Drawings already
    // handed out live on through their shared pointers.
    if (made_.size() == mostKept) made_.clear();
    return made_[std::move(signature)] = drawing;
}

Shape Drawings::shapeOf(Attributes& attributes, const Variables& colours) {
    Shape shape{.path = outlineOf(attributes),
                .fill = attributes.colour("fill", colours),
                .stroke = attributes.colour("stroke", colours),
                .strokeWidth = std::abs(attributes.number("width").value_or(4))};
    for (const std::string_view dash : wordsOf(attributes.text("dash"))) {
        // At least 1, because Effort::addDrawing divides the outline's length by the shortest
        // dash.
        shape.dashes.push_back(std::max(numberOf(dash), 1.0));
    }
    if (attributes.node().tag == "text") {
        // Text is hit anywhere within its bounds, not just on the strokes of its letters.
        shape.hitBox = shape.path.bounds();
        if (attributes.text("fill").empty()) shape.fill = colourOf("ink", colours);
    }
    return shape;
}

Path Drawings::outlineOf(Attributes& attributes) {
    const std::string& tag = attributes.node().tag;
    const auto number = [&](std::string_view name) { return attributes.requiredNumber(name); };
    if (tag == "rect")
        return Path::rectangle(centredBox(number("w"), number("h")), attributes.number("r").value_or(0));
    if (tag == "circle") return Path::ellipse(number("r"), number("r"));
    if (tag == "ellipse") return Path::ellipse(number("rx"), number("ry"));
    if (tag == "polygon")
        return polygonOf(attributes.requiredText("points"), attributes.number("r").value_or(0));
    if (tag == "path") return pathOf(attributes.requiredText("d"));
    if (tag == "text") return textOutlineOf(attributes);
    throw Malformed{"there is no element or part <" + tag + ">"};
}

Path Drawings::textOutlineOf(Attributes& attributes) {
    const Path letters = lettering_.outlineOf(attributes.node().text);
    // Text without ink, such as a lone space, gets a unit box, so that the division by the width
    // below has something to divide by.
    const Box ink = letters.bounds().empty() ? Box{0, 0, 1, 1} : letters.bounds();
    const double wanted = attributes.requiredNumber("size");
    const auto widest = attributes.number("fit");
    // `fit` only ever shrinks: ink 3 wide at size 40 would take 120, so a fit of 90 brings the
    // size down to 30, while a fit of 150 leaves it at 40.
    const double size = widest && ink.width() * wanted > std::abs(*widest) ? *widest / ink.width() : wanted;
    const auto anchor = attributes.choice<double>(
        "align", {{"centre", ink.centre().x}, {"left", ink.left}, {"right", ink.right}});
    Path path;
    // The anchor is measured at size 1, so it is scaled before it is taken away; the chosen edge
    // or centre of the ink then lies on x = 0. Nothing moves vertically, which keeps the numerals
    // centred on y = 0 as Lettering left them.
    path.append(letters, {size, 0, 0, size, -anchor * size, 0});
    return path;
}

/// Our own drawings lie in folders of art/; a bare name is one of the picture pack's.
std::filesystem::path Drawings::pictureFile(std::string_view name) const {
    // The name is checked before it becomes part of a path. "backdrop/sea" then leads to
    // art/backdrop/sea.svg, and "sea" to pictures/sea.svg.
    if (!isPlainName(name)) throw Malformed{inQuotes(name) + " is not the name of a picture"};
    const bool ours = name.find('/') != std::string_view::npos;
    return appFolder_ / (ours ? "art" : "pictures") / (std::string{name} + ".svg");
}

}  // namespace pond
