/*
 * Paints small trees of elements into memory and compares pixels, or counts how many were
 * repainted. The fixture owns one root and one Painter, and that painter remembers the previous
 * picture, so a second paint() returns only the rectangles that changed. put() adds an element to
 * the root, and colourAt() paints and then reads one pixel. Pictures come from SVG files written
 * to a temporary folder that the fixture removes.
 */
#include "host/paint/painter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace pond {
namespace {

// Colours are 0xRRGGBB. sky is what shows where no element paints.
constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, sky = 0xBFE9FF;
constexpr Box square{-100, -100, 100, 100};

Shape block(std::uint32_t rgb, const Box& box = square) {
    return {Path::rectangle(box), Colour{rgb}};
}

// Overlapping rectangles would be counted twice, so the sum is never less than the area repainted.
size_t sizeOf(const std::vector<PixelRect>& rects) {
    size_t size = 0;
    for (const PixelRect& rect : rects) size += rect.size();
    return size;
}

/// The largest difference in any channel of any pixel.
int difference(const Painter& a, const Painter& b) {
    // Both painters must have the same size, because a's pixel count bounds the loop for both.
    int largest = 0;
    for (size_t i = 0; i < a.viewport().display.size(); ++i) {
        if (a.pixels()[i] == b.pixels()[i]) continue;
        // The shifts pick the three colour channels, and the top byte is ignored.
        for (const int shift : {0, 8, 16}) {
            const auto channel = [&](const Painter& p) {
                return static_cast<int>(p.pixels()[i] >> shift & 0xFF);
            };
            largest = std::max(largest, std::abs(channel(a) - channel(b)));
        }
    }
    return largest;
}

class PainterTest : public testing::Test {
protected:
    ~PainterTest() override { std::filesystem::remove_all(folder); }

    // Creates the folder on first use, which happens while the fixture is being built, for
    // leftHalf.
    std::string file(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    std::string svg(const std::string& name, const std::string& body) const {
        return file(name, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>" + body + "</svg>");
    }
    // The root owns the new element, so the reference holds until the element is detached.
    Element& put(Drawing drawing, Point at = {}) {
        Element& element = root.add(std::make_unique<Element>());
        element.drawing = std::make_shared<Drawing>(std::move(drawing));
        element.pose.position = at;
        return element;
    }
    std::uint32_t colourAt(Point at) {
        painter.paint(root);
        // Callers give stage coordinates, and the viewport turns them into a pixel of the 500 by
        // 300 picture.
        const Point pixel = painter.viewport().toPixels * at;
        return painter.pixels()[static_cast<int>(pixel.y) * painter.viewport().display.width() +
                                static_cast<int>(pixel.x)] &
               0xFFFFFF;
    }

    // Must stay above leftHalf: members are initialised in this order, and svg() writes into this
    // folder. The process id keeps tests that run at the same time apart.
    const std::filesystem::path folder = testing::TempDir() + "pond-painter-" + std::to_string(getpid());
    const std::string leftHalf = svg("half.svg", "<rect width='5' height='10' fill='#00FF00'/>");
    Element root;
    Painter painter{500, 300};
};

TEST_F(PainterTest, RepaintingOnlyTheChangesGivesTheSamePictureAsStartingAfresh) {
    // A fixed seed gives the same run each time, so a failing step number can be reproduced.
    std::mt19937 random(7);
    // `end` must not be 0, as it is the divisor.
    const auto upTo = [&](size_t end) { return random() % end; };
    const auto between = [&](double low, double high) {
        return low + (high - low) * static_cast<double>(upTo(1000)) / 1000;
    };
    // Braces make the two calls run from left to right, so x is drawn before y with any compiler.
    const auto anywhere = [&] { return Point{between(-300, 900), between(-200, 500)}; };
    // Elements share these drawings. The last one, the backdrop, is not among the starting
    // elements and appears only when a change picks it.
    const std::vector<std::shared_ptr<Drawing>> drawings{
        std::make_shared<Drawing>(Lines{}),
        std::make_shared<Drawing>(block(blue)),
        std::make_shared<Drawing>(block(0xFFFFFF, square.grown(200))),
        std::make_shared<Drawing>(Shape{Path::ellipse(90, 60), Colour{green}, Colour{0}, 14, {20, 30}}),
        std::make_shared<Drawing>(Picture{leftHalf, square}),
        std::make_shared<Drawing>(Picture{leftHalf, square, {{"#00FF00", "#FFFF00"}}}),
        std::make_shared<Drawing>(Picture{.file = leftHalf, .box = stageBox, .backdrop = true})};
    // Points into the shared Lines. Appending here alters each element that shows them without
    // touching the elements, and the painter has to notice that too.
    auto& segments = std::get<Lines>(*drawings[0]).segments;
    const std::vector<std::function<void(Element&)>> changes{
        [&](Element& e) { e.pose.position = anywhere(); },
        [&](Element& e) { e.pose.position.x += between(-9, 9); },
        [&](Element& e) { e.pose.rotation = between(0, 360); },
        [&](Element& e) { e.pose.setScale(between(0.3, 2)); },
        [&](Element& e) { e.pose.alpha = std::min(between(0, 2), 1.0); },
        [&](Element& e) { e.pose.drawn = between(0, 1); },
        [&](Element& e) { e.pose = {}; },
        [&](Element& e) { e.visible = upTo(4) > 0; },
        [&](Element& e) { e.glow = !e.glow; },
        [&](Element& e) { e.setIndex(static_cast<int>(upTo(12))); },
        [&](Element& e) { e.drawing = drawings[upTo(drawings.size())]; },
        [&](Element& e) { e.mask = e.mask ? nullptr : std::make_shared<Path>(Path::ellipse(300, 80)); },
        [&](Element& e) {
            (upTo(2) ? root : *root.children()[0]).add(std::make_unique<Element>()).drawing = e.drawing;
        },
        [&](Element& e) {
            // Keeps the root from running empty, since the picks below index into its children.
            if (root.children().size() > 10) e.detach();
        },
        [&](Element&) {
            segments.push_back({anywhere(), anywhere(), 20, Colour{red}});
        }};
    // Twelve elements take the first six drawings twice over.
    for (size_t i = 0; i < 12; ++i) put({}, anywhere() + Point{500, 300}).drawing = drawings[i % 6];

    for (int step = 0; step < 400; ++step) {
        // Starting at 0, 1 or 2 gives three, two or one changes between paints, so that changes
        // which affect each other are met as well.
        for (size_t n = upTo(3); n < 3; ++n) {
            // Picked anew for each change, because the change before may have detached an element.
            Element* element = root.children()[upTo(root.children().size())].get();
            // Half the time the change goes to the newest child instead, if there is one.
            if (!element->children().empty() && upTo(2)) element = element->children().back().get();
            changes[upTo(changes.size())](*element);
        }
        painter.paint(root);
        Painter fresh(500, 300);
        fresh.paint(root);
        // Cairo smooths an edge a little differently where a clip cuts it.
        ASSERT_LE(difference(painter, fresh), 24) << "step " << step;
        // With nothing changed since the last paint, no rectangle may be reported.
        ASSERT_TRUE(painter.paint(root).empty()) << "step " << step;
    }
}

TEST_F(PainterTest, AChangeRepaintsOnlyWhatItTouches) {
    // Lies beneath the backdrop that is added next, so moving it must cost no pixels.
    Element& covered = put(block(red), {900, 500});
    put(Picture{.file = leftHalf, .box = {-960, -540, 960, 540}, .backdrop = true}, stageBox.centre());
    // One line runs from corner to corner, so the element's box spans the stage. Adding a short
    // segment must repaint only that segment, not the box.
    const auto lines = std::make_shared<Drawing>(Lines{{{{0, 0}, {1920, 1080}, 10}}});
    put({}).drawing = lines;
    std::vector<Element*> row;
    // The squares are 200 wide and 230 apart, so they do not overlap. On a picture 500 pixels wide
    // one square is about 52 pixels across, or 2700 in all, and the limit of 3000 therefore allows
    // one square and its edges.
    for (int i = 0; i < 8; ++i) row.push_back(&put(block(blue), {120.0 + 230 * i, 300}));
    // The first paint covers the whole picture and must be done before anything is counted.
    painter.paint(root);

    const struct {
        const char* name;
        std::function<void()> change;
        size_t mostPixels;
    } cases[] = {
        {"under a backdrop", [&] { covered.pose.position.x += 50; }, 0},
        {"to the top", [&] { row[0]->setIndex(99); }, 3000},
        {"to the bottom", [&] { row[7]->setIndex(2); }, 3000},
        {"inserted",
         [&] {
             put(block(red), {900, 800}).setIndex(2);
         },
         3000},
        {"removed", [&] { row[3]->detach(); }, 3000},
        {"one more segment",
         [&] {
             std::get<Lines>(*lines).segments.push_back({{50, 900}, {70, 910}, 10});
         },
         100},
    };
    for (const auto& [name, change, mostPixels] : cases) {
        // The cases share one scene and build on one another, so their order matters.
        change();
        EXPECT_LE(sizeOf(painter.paint(root)), mostPixels) << name;
    }
}

TEST_F(PainterTest, PaintsEachKindOfDrawing) {
    // Two separate strokes of 200 each. At drawn = 0.75, 300 of the 400 are shown: the first
    // stroke whole and the second up to x = 0, so -20 is blue and 30 is sky.
    Path twoRuns;
    for (const double y : {-50.0, 50.0}) {
        twoRuns.moveTo({-100, y});
        twoRuns.lineTo({100, y});
    }
    const Shape stroke{twoRuns, {}, Colour{blue}, 20};
    // The square picture is stretched to 800 by 100, so its green half reaches from -400 to 0.
    const Picture wide{leftHalf, {-400, -50, 400, 50}};
    // A picture that refers to another file by its address. The expected sky shows that the file
    // referred to is not drawn.
    const std::string outsider =
        svg("outsider.svg", "<image width='10' height='10' href='file://" + leftHalf + "'/>");
    // A round mask of radius 100: the point 90,90 is inside the square but outside the circle.
    const auto masked = [](Element& e) { e.mask = std::make_shared<Path>(Path::ellipse(100, 100)); };
    const struct {
        const char* name;
        Drawing drawing;
        std::function<void(Element&)> set;
        // Points are relative to the centre of the stage. Sky stands both for a transparent part
        // and for a drawing that gives nothing, such as a missing file or a stroke of absurd size.
        std::vector<std::pair<Point, std::uint32_t>> colours;
    } cases[] = {
        {"stretched", wide, {}, {{{-380, 0}, green}, {{20, 0}, sky}}},
        {"recoloured", Picture{leftHalf, square, {{"#00FF00", "#0000FF"}}}, {}, {{{-50, 0}, blue}}},
        {"tinted", Picture{leftHalf, square, {}, Colour{red}}, {}, {{{-50, 0}, red}, {{50, 0}, sky}}},
        {"huge", wide, [](Element& e) { e.pose.setScale(400); }, {{{-900, 0}, green}, {{900, 0}, sky}}},
        {"absurd",
         Shape{twoRuns, {}, Colour{blue}, 1e6, {1, 1}},
         [](Element& e) { e.pose.setScale(1e5); },
         {{{0, 0}, sky}}},
        {"masked", block(blue), masked, {{{0, 90}, blue}, {{90, 90}, sky}}},
        {"masked lines",
         Lines{{{{-90, -90}, {90, 90}, 20, Colour{red}}}},
         masked,
         {{{0, 0}, red}, {{85, 85}, sky}}},
        {"partly drawn",
         stroke,
         [](Element& e) { e.pose.drawn = 0.75; },
         {{{90, -50}, blue}, {{-20, 50}, blue}, {{30, 50}, sky}}},
        {"not drawn", stroke, [](Element& e) { e.pose.drawn = 0; }, {{{-100, -50}, sky}}},
        {"turned, with a translucent layer",
         Picture{svg("layer.svg",
                     "<rect width='9' height='9' opacity='.5'/><rect width='5' height='10' fill='#00FF00'/>"),
                 square},
         [](Element& e) { e.pose.rotation = 180; },
         {{{50, 0}, green}}},
        {"missing", Picture{folder / "none.svg", square}, {}, {{{-50, 0}, sky}}},
        {"cut off", Picture{file("cut.svg", "<svg viewBox='0 0 10"), square}, {}, {{{-50, 0}, sky}}},
        {"refers to another file", Picture{outsider, square}, {}, {{{-50, 0}, sky}}},
    };
    for (const auto& [name, drawing, set, colours] : cases) {
        Element& element = put(drawing, stageBox.centre());
        if (set) set(element);
        for (const auto& [at, colour] : colours) EXPECT_EQ(colourAt(stageBox.centre() + at), colour) << name;
        // Detached so that the next case is painted on a bare stage.
        element.detach();
    }
}

TEST_F(PainterTest, SaysOnceWhichPictureItCannotDraw) {
    const std::string cut = file("cut.svg", "<svg viewBox='0 0 10");
    const std::string missing = folder / "none.svg";
    put(Picture{cut, square});
    put(Picture{missing, square}, {300, 300});
    put(Picture{cut, square}, {500, 500});
    // Must begin before the first paint, as that is when the messages are written.
    testing::internal::CaptureStderr();
    painter.paint(root);
    // Moving a picture forces it to be painted again, and the complaint must not be repeated. The
    // three elements use two files, so two lines are expected.
    root.children().back()->pose.position = {600, 600};
    painter.paint(root);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.starts_with("cannot draw " + cut + ": XML parse error")) << said;
    EXPECT_TRUE(said.ends_with("\ncannot draw " + missing + ": there is no such file\n")) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
}

TEST_F(PainterTest, AMissingBackdropIsPlainSkyBetweenBlackBars) {
    // Sits under the missing backdrop and must not show through, so the sky is painted over it.
    put(block(red), {500, 500});
    put(Picture{.file = folder / "none.svg", .box = stageBox, .backdrop = true});
    EXPECT_EQ(colourAt({500, 500}), sky);
    // Above the stage, where the bar is.
    EXPECT_EQ(colourAt({500, -10}), 0U);
}

TEST_F(PainterTest, AGlowLiesJustOutsideTheSilhouette) {
    // A black ground, so that a glow can be read as plain red.
    put(block(0, stageBox));
    // Only the left half of the picture is opaque, so the silhouette ends at x = 500 although the
    // box goes on to 600. The glow at 504 shows that it follows the drawn shape, not the box.
    put(Picture{leftHalf, square}, {500, 500}).glow = true;
    EXPECT_EQ(colourAt({450, 500}), green);
    EXPECT_GT(colourAt({504, 500}), 0x600000U);
    EXPECT_EQ(colourAt({504, 500}) & 0xFFFF, 0U);
    EXPECT_EQ(colourAt({530, 500}), 0U);
}

TEST_F(PainterTest, ALineWithAHaloStandsOnALightRimThatTheNextStepDoesNotCutInto) {
    put(block(0, stageBox));
    // The stroke is 20 wide and covers 490 to 510. The point at 522 falls in the halo and 550 lies
    // beyond it.
    auto lines = std::make_shared<Drawing>(Lines{{{{300, 500}, {700, 500}, 20, Colour{red}, 20}}});
    put(Lines{}).drawing = lines;
    EXPECT_EQ(colourAt({500, 500}), red);
    for (const int shift : {0, 8, 16}) EXPECT_GT(colourAt({500, 522}) >> shift & 0xFF, 0xC0U);
    EXPECT_EQ(colourAt({500, 550}), 0U);
    // The new segment starts where the first one ends, and its halo reaches back over it. At x =
    // 680 the first stroke must still be red.
    std::get<Lines>(*lines).segments.push_back({{700, 500}, {700, 900}, 20, Colour{red}, 20});
    EXPECT_EQ(colourAt({680, 500}), red);
    // Without a halo the same distance from the line, 22, stays black.
    std::get<Lines>(*lines).segments.push_back({{300, 300}, {700, 300}, 20, Colour{red}});
    EXPECT_EQ(colourAt({500, 322}), 0U);
}

TEST_F(PainterTest, ATurningPictureDoesNotPushTheBackdropOutOfTheCaches) {
    const std::string scenery = svg("scenery.svg", "<rect width='10' height='10' fill='#0000FF'/>");
    put(Picture{.file = scenery, .box = stageBox, .backdrop = true});
    painter.paint(root);
    // The file is gone from here on, so the scenery can only be drawn again from what the painter
    // kept.
    std::filesystem::remove(scenery);
    // A second backdrop hides the scenery, so that it is not painted while the loop runs.
    Element& cover = put(Picture{.file = leftHalf, .box = stageBox, .backdrop = true});
    for (int frame = 0; frame < 120; ++frame) {
        // The replacement text differs in each frame, which makes 120 distinct pictures that
        // compete for room in the caches.
        Element& turning =
            put(Picture{leftHalf, square.grown(200), {{"none", std::to_string(frame)}}}, {900, 500});
        turning.pose.rotation = frame;
        painter.paint(root);
        turning.detach();
    }
    // Uncovers the scenery. Blue shows that it was still kept; had it been pushed out, the missing
    // file would leave sky.
    cover.detach();
    EXPECT_EQ(colourAt({900, 500}), blue);
}

}  // namespace
}  // namespace pond
