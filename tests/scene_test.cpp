/*
 * Gives each test an application folder of its own, made of links to the real one, and a player
 * that runs on it. The folder must exist before the player is made, which the order of the members
 * in the fixture ensures. Writing a scene replaces links by real folders and files on the way to
 * it, so the real application is never written to. What happened is then read from the player's
 * notices and scenes, while faults come from a separate check of the same folder.
 */
#include "scene_test.h"

#include <fstream>

#include "shell/shell.h"

namespace pond {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view boardOpening = R"(<scene backdrop="pond">)";
constexpr std::string_view boardClosing = R"(
    <controls has="back yindao fanhui _prev jiangli"/>
  </scene>)";

/// The intro and guide that the scene's place in the chain calls for.
std::string narrationOf(std::string_view scene) {
    // A scene with no place in the chain gets no narration, and an empty name in a place is
    // skipped.
    const auto place = placeOf(scene);
    std::string sounds;
    if (!place) return sounds;
    for (const std::string& name : {place->intro, place->guide}) {
        if (!name.empty())
            sounds += "<sound name=\"" + name +
                      "\">These words have no recording, so they take five seconds.</sound>";
    }
    return sounds;
}

// Links one level only: a subfolder becomes a single link, which writeFile() opens up when it has
// to change something below it.
void linkContents(const fs::path& from, const fs::path& into) {
    for (const auto& entry : fs::directory_iterator{from})
        fs::create_symlink(entry, into / entry.path().filename());
}

fs::path linkedCopyOfApp() {
    // mkdtemp writes the final name over the six X's, so it needs a string that it may change.
    std::string folder = fs::temp_directory_path() / "pond-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error{"cannot make " + folder};
    linkContents(APP_FOLDER, folder);
    return folder;
}

}  // namespace

SceneTest::SceneTest() : folder(linkedCopyOfApp()) {}

SceneTest::~SceneTest() {
    // This removes the links themselves and not what they lead to, so the real folder keeps its
    // files.
    fs::remove_all(folder);
}

std::string SceneTest::pathOf(LessonNumber lesson, std::string_view scene) {
    return lessonPath(folderOf(lesson), scene);
}

// For Menu4/lession1/caidan.xml the link Menu4 becomes a real folder full of links, then the same
// is done to lession1 inside it. A step that an earlier call has opened, or that does not exist,
// is passed over.
void SceneTest::writeFile(const std::string& file, std::string_view text) const {
    fs::path reached = folder;
    for (const fs::path& step : fs::path{file}.parent_path()) {
        reached /= step;
        if (!fs::is_symlink(reached)) continue;
        const fs::path real = fs::read_symlink(reached);
        fs::remove(reached);
        fs::create_directory(reached);
        linkContents(real, reached);
    }
    fs::create_directories(reached);
    // Without this the stream would follow the link and overwrite the real file.
    fs::remove(folder / file);
    std::ofstream{folder / file} << text;
}

void SceneTest::writeBoard(LessonNumber lesson, std::string_view scene, std::string_view elements) const {
    writeFile(sceneFile(pathOf(lesson, scene)),
              std::string{boardOpening}.append(elements).append(narrationOf(scene)).append(boardClosing));
}

void SceneTest::open(LessonNumber lesson, std::string_view scene) {
    try {
        player.open(pathOf(lesson, scene));
    } catch (const CannotPlay&) {
        // The faults are added to the test's output before the exception goes on and ends the
        // test.
        ADD_FAILURE() << testing::PrintToString(faultsOf(pathOf(lesson, scene)));
        throw;
    }
}

std::vector<std::string> SceneTest::noticed(Notice::Kind kind, std::string_view steps) {
    // Notices from before the steps are dropped, so only those of the steps are returned.
    player.takeNotices();
    play(steps);
    std::vector<std::string> texts;
    for (const Notice& notice : player.takeNotices()) {
        if (notice.kind == kind) texts.push_back(notice.text);
    }
    return texts;
}

std::vector<std::string> SceneTest::sounding() const {
    std::vector<std::string> names;
    for (const Scene* scene : player.app().scenes()) {
        for (const Sound* sound : scene->playing()) names.push_back(sound->name);
    }
    return names;
}

std::vector<std::string> SceneTest::faultsOf(const std::string& path) const {
    std::vector<std::string> faults;
    for (const Fault& fault : Checker{folder}.scene(path))
        faults.push_back(std::to_string(fault.line) + ": " + fault.what);
    return faults;
}

}  // namespace pond
