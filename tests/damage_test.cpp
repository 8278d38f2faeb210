// Damaged files in the application folder: the check names each with its file, and so does an app that
// cannot start.
#include <fstream>
#include <sstream>

#include "content/app_folder.h"
#include "scene_test.h"

namespace pond {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::StartsWith;
using Damage = SceneTest;

// Reads in binary mode, so that no line endings are translated and the bytes can be written back
// unchanged.
std::string bytesOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream{file, std::ios::binary}.rdbuf();
    return bytes.str();
}

/// What the check says of the scene, as "file:line: what".
std::vector<std::string> checked(const fs::path& folder, const std::string& path) {
    std::vector<std::string> faults;
    for (const Fault& fault : Checker{folder}.scene(path)) faults.push_back(describe(fault));
    return faults;
}

TEST_F(Damage, APictureThatThePainterCannotDrawIsNamedByTheCheck) {
    const std::string file = "art/prop/lily-pad.svg";
    const std::string whole = bytesOf(folder / file);
    std::string huge = whole;
    // The padding is an XML comment of 4 << 20 bytes, exactly 4 MiB, so the picture's own bytes
    // take the file over the limit.
    huge.insert(huge.find('>') + 1, "<!--" + std::string(4 << 20, ' ') + "-->");
    const std::pair<std::string, std::string> cases[] = {
        {whole.substr(0, 245), "cannot draw art/prop/lily-pad.svg: XML parse error"},
        {huge, "cannot draw art/prop/lily-pad.svg: it is larger than 4 MiB"},
    };
    for (const auto& [damaged, fault] : cases) {
        SCOPED_TRACE(fault);
        writeFile(file, damaged);
        // The fault is placed in the scene that uses the picture; the picture itself is named in
        // the words.
        EXPECT_THAT(checked(folder, "Menu4/lession1/caidan"),
                    Contains(AllOf(StartsWith("Menu4/lession1/caidan.xml:"), HasSubstr(fault))));
    }
}

TEST_F(Damage, ARecordingCutShortOrSpoiltIsNamedByTheCheck) {
    const std::string path = "Menu4/lession1/caidan";
    const SceneContent content = AppFolder{folder}.load(path);
    const auto half = [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); };
    // Overwrites 400 bytes from the middle on. The length stays the same as long as the file has
    // at least 800 bytes, so it is spoilt without being short.
    const auto spoilt = [](std::string bytes) { return bytes.replace(bytes.size() / 2, 400, 400, '\x55'); };
    const struct {
        const char* sound;  // Three sentences, then one.
        std::function<std::string(std::string)> damage;
        const char* fault;
    } cases[] = {
        {"s_bt", half, "is cut short at"},
        {"s_mb", half, "is cut short at"},
        {"s_bt", spoilt, "is damaged"},
    };
    for (const auto& [sound, damage, fault] : cases) {
        const std::string file = fs::path{content.sounds.at(sound).file}.lexically_relative(folder);
        // The parentheses make a std::string first; two plain character pointers could not be
        // added.
        SCOPED_TRACE(sound + (": " + file));
        const std::string whole = bytesOf(folder / file);
        writeFile(file, damage(whole));
        EXPECT_THAT(checked(folder, path), Contains(AllOf(StartsWith("Menu4/lession1/caidan.xml:"),
                                                          HasSubstr(file + ": it " + fault))));
        // Put back each time, because s_bt is damaged twice, from whole bytes, and the last check
        // expects no faults at all.
        writeFile(file, whole);
    }
    EXPECT_THAT(checked(folder, path), IsEmpty());
}

TEST_F(Damage, FeedbackWordsThatTheAnimationWouldCutOffAreNamedByTheCheck) {
    const std::string file = "Menu4/cuo1.xml";
    std::string scene = bytesOf(folder / file);
    EXPECT_THAT(checked(folder, "Menu4/cuo1"), IsEmpty());
    // The 8 is the length of the text searched for, so this is where the attribute's value begins.
    // The value is replaced up to its closing quote.
    const size_t length = scene.find("frames=\"") + 8;
    scene.replace(length, scene.find('"', length) - length, "1.5s");
    writeFile(file, scene);
    EXPECT_THAT(checked(folder, "Menu4/cuo1"),
                ElementsAre(AllOf(StartsWith("Menu4/cuo1.xml:4:"), HasSubstr("its words are cut off by"))));
}

TEST_F(Damage, AnAppThatCannotStartSaysWhichFileAndLine) {
    for (const std::string file : {"kit/frame.xml", "qidong.xml", "main.xml"}) {
        SCOPED_TRACE(file);
        const std::string whole = bytesOf(folder / file);
        // Half a file leaves its outer element unclosed.
        writeFile(file, whole.substr(0, whole.size() / 2));
        try {
            player.open("menu1");
            // Records the failure without leaving the test, so the file is still restored below
            // and the other files get their turn.
            ADD_FAILURE() << "the app started";
        } catch (const Unloadable& error) {
            // The fault must name the damaged file, not the scene that was asked for.
            EXPECT_EQ(error.fault.file, file);
            EXPECT_GT(error.fault.line, 1);
        }
        writeFile(file, whole);
    }
}

}  // namespace
}  // namespace pond
