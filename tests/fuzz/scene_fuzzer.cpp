// libFuzzer's way into the scene loader: any bytes as a scene file, built, played a little and painted.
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

/// The application folder by links, so that a scene can be written into it.
std::filesystem::path scratchFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "pond-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    for (const auto& entry : std::filesystem::directory_iterator{APP_FOLDER}) {
        std::filesystem::create_symlink(entry, folder / entry.path().filename());
    }
    return folder;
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

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const auto scratch = scratchFolder();
    static AppFolder folder{scratch};
    std::ofstream{scratch / sceneFile("fuzzed")}.write(data, static_cast<std::streamsize>(size));
    try {
        exercise(folder.load("fuzzed"));
    } catch (const Unloadable&) {
        // Turning a file away is a right answer.
    }
    return 0;
}
