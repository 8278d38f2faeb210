// libFuzzer's way into the scene loader: any bytes as a scene file, or as the kit file that every scene
// uses, built, played a little and painted.
#include <fstream>

#include "content/app_folder.h"
#include "host/paint/painter.h"
#include "stage/stage.h"

namespace {

using namespace pond;

struct NoSpeaker : Speaker {
    int play(const Sound&) override { return 0; }
    void stop(int) override {}
};

/// The application folder by links, so that a scene or a kit file can be written into it.
std::filesystem::path scratchFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "pond-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    for (const auto& entry : std::filesystem::directory_iterator{APP_FOLDER}) {
        std::filesystem::create_symlink(entry, folder / entry.path().filename());
    }
    const std::filesystem::path kit = std::filesystem::path{folder} / "kit";
    std::filesystem::remove(kit);
    std::filesystem::create_directory(kit);
    for (const auto& entry : std::filesystem::directory_iterator{std::filesystem::path{APP_FOLDER} / "kit"}) {
        std::filesystem::create_symlink(entry, kit / entry.path().filename());
    }
    return folder;
}

bool isKitFile(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && text.substr(start).starts_with("<kit");
}

void exercise(SceneContent content) {
    static Painter painter{320, 180};
    NoSpeaker speaker;
    Stage stage{{.speaker = speaker}};
    Element& scene = stage.root().add(std::move(content.root));
    scene.restart();
    stage.runUntil(100ms);
    stage.press(scene.bounds().empty() ? Point{} : scene.bounds().centre());
    painter.paint(stage.root());
}

}  // namespace

/// A kit file takes the place of the one that every scene uses, and a fresh folder reads it for a real scene.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const auto scratch = scratchFolder();
    static AppFolder folder{scratch};
    const bool kit = isKitFile({data, size});
    const auto file = scratch / (kit ? "kit/frame.xml" : sceneFile("fuzzed"));
    std::filesystem::remove(file);  // Never write through a link into the real folder.
    std::ofstream{file}.write(data, static_cast<std::streamsize>(size));
    try {
        exercise(kit ? AppFolder{scratch}.load("Menu4/lession1/game1") : folder.load("fuzzed"));
    } catch (const Unloadable&) {
        // Turning a file away is a right answer.
    }
    return 0;
}
