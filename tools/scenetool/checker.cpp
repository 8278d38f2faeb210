/*
 * Finds what is wrong with scenes and the catalogue and returns it as lists of faults, printing
 * nothing. A scene is set up in an app of its own with a clock that stands still; its guide is
 * tapped, its elements and behaviour are audited, and then its pictures and recordings are tried.
 * The catalogue check and the search for unrecorded lines need no such app: they work from tables,
 * file names and loaded content. Results for recordings are kept in the checker from scene to
 * scene, so a run over many scenes should share one checker.
 */
#include "scenetool/checker.h"

#include <future>
#include <regex>
#include <set>

#include "content/building/recordings.h"
#include "scenetool/player.h"
#include "scenetool/route.h"
#include "shell/shell.h"

namespace pond {
namespace {

// An element with one of these names is held to `auditControl`; others only have their names and
// bounds looked at.
constexpr std::string_view controls[] = {"back", "yindao", "fanhui", "_next", "_prev", "jiangli"};

bool isWired(const Element& element) {
    return element.handler(Gesture::Tap) || element.handler(Gesture::Press);
}

/// The scene's row decides reset and check; the other standard controls the chain does, and the row's chrome.
std::string deciderOf(const Scene& scene, std::string_view control) {
    const LessonCatalogue catalogue;
    const auto row = std::ranges::find(catalogue.rows(), scene.path(), &LessonCatalogue::Row::path);
    const std::string rowName = row == catalogue.rows().end() ? "the catalogue" : row->name();
    return control == "fanhui" || control == "jiangli" ? rowName : "the scene chain and " + rowName;
}

// Two states pass: a control without a handler that is fully transparent, and one with a handler
// that can be seen and pressed. A control that shows but does nothing, or works but is hidden or
// covered, is a fault.
void auditControl(Scene& scene, const Element& control) {
    if (!isWired(control)) {
        if (control.pose.alpha > 0) {
            scene.fault(control, control.name + " does nothing here (decided by " +
                                     deciderOf(scene, control.name) + "), so it must not show");
        }
        return;
    }
    // The press is tried at the control's own position, so something lying over that point is
    // enough for a fault.
    if (!pressReaches(scene.stage(), control, control.pose.position) || control.pose.alpha == 0) {
        scene.fault(control, control.name + " is covered or cannot be seen");
    }
}

void auditElements(Scene& scene) {
    std::set<std::string> names;
    for (const Element* element : scene.root().namedChildren()) {
        // Only showing elements enter the set, so two elements may share a name as long as one of
        // them is hidden. `insert` reports false for the second that shows.
        if (element->showing() && !names.insert(element->name).second) {
            scene.fault(*element, "two elements are named " + element->name);
        }
        if (std::ranges::count(controls, element->name) > 0) auditControl(scene, *element);
        const Box box = element->bounds();
        // The part of the box on the stage equals the box only when nothing sticks out. The stage
        // is grown by 1 to let a slight overhang pass. Elements without a tap or press handler may
        // overhang freely.
        if (isWired(*element) && (box.empty() || box.within(stageBox.grown(1)) != box)) {
            scene.fault(*element, element->name + " does not lie wholly on the stage");
        }
    }
}

/// A child hears the guide whenever stuck, so it must be short.
constexpr int mostGuideWords = 30;
constexpr int mostGuideSentences = 3;

// Counts matches that do not overlap; the empty braces make the iterator that marks the end.
int countOf(const std::string& text, const std::regex& pattern) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), {}));
}

/// The guide is whatever `yindao` says when tapped; a second tap puts the button back.
void auditGuide(Scene& scene, std::vector<Fault>& faults) {
    Element* yindao = scene.root().find("yindao");
    if (!yindao || !yindao->handler(Gesture::Tap)) return;
    // What was already sounding is not the guide's, so it is noted first and left out below.
    const std::vector<const Sound*> before = scene.playing();
    yindao->handler(Gesture::Tap)();
    // Must be read between the two taps, since the second one takes back what the first began.
    const std::vector<const Sound*> said = scene.playing();
    yindao->handler(Gesture::Tap)();
    for (const Sound* guide : said) {
        if (std::ranges::count(before, guide) > 0) continue;
        // A word starts with a letter or digit and runs to the next blank: "Tap 3 well-known
        // balls." has four, and a dash by itself is none.
        static const std::regex word{R"([A-Za-z0-9][^\s]*)"};
        // A run of end marks counts once, and only before a blank or the end of the text: "Well
        // done!!" is one sentence, and the point in "3.5" ends none.
        static const std::regex sentence{R"([.!?]+(\s|$))"};
        if (const int words = countOf(guide->text, word); words > mostGuideWords) {
            faults.push_back(scene.faultAt(*guide, "the guide has " + std::to_string(words) +
                                                       " words, more than " +
                                                       std::to_string(mostGuideWords)));
        }
        if (const int sentences = countOf(guide->text, sentence); sentences > mostGuideSentences) {
            faults.push_back(scene.faultAt(*guide, "the guide has " + std::to_string(sentences) +
                                                       " sentences, more than " +
                                                       std::to_string(mostGuideSentences)));
        }
    }
}

// Gives paths in the catalogue's form, without extension. Files directly in the folder go by their
// bare name, while those below `Menu4` keep their folders, so `Menu4/a/b.xml` becomes `Menu4/a/b`.
// A folder that cannot be opened throws.
std::set<std::string> sceneFilesIn(const std::filesystem::path& appFolder) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator{appFolder}) {
        if (entry.path().extension() == ".xml") paths.insert(entry.path().stem());
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator{appFolder / "Menu4"}) {
        if (entry.path().extension() == ".xml")
            paths.insert(entry.path().lexically_relative(appFolder).replace_extension());
    }
    return paths;
}

/// Follows the way in back to a scene of the shell, which the app opens by itself.
bool reached(const std::string& path, const std::set<std::string>& catalogued) {
    // A scene with no way in passes only if its path belongs to no folder. Otherwise its opener
    // must be catalogued and be reached in turn, so the openers must not form a circle, or the
    // recursion would not end.
    const auto way = wayInto(path);
    if (!way) return !folderOfPath(path);
    return catalogued.contains(way->opener) && reached(way->opener, catalogued);
}

}  // namespace

std::vector<Fault> unrecordedLines(const std::filesystem::path& appFolder,
                                   const std::vector<std::string>& paths) {
    AppFolder folder{appFolder};
    std::vector<Fault> lines;
    std::set<std::string> texts;
    for (const std::string& path : paths) {
        SceneContent content;
        try {
            content = folder.load(path);
        } catch (const Unloadable&) {
            continue;  // The scene's check says why.
        }
        for (const auto& [name, sound] : content.sounds) {
            // The insertion stands last on purpose: a text is marked as seen only when it has
            // words and lacks a recording.
            if (!sound.file.empty() || sound.text.empty() || !texts.insert(sound.text).second) continue;
            Fault place = content.soundPlaces.at(name);
            // The words go in front of whatever the place already says, which is kept.
            place.what = '"' + sound.text + '"' + place.what;
            lines.push_back(place);
        }
    }
    return lines;
}

std::vector<Fault> checkCatalogue(const std::filesystem::path& appFolder) {
    std::vector<Fault> faults;
    const std::vector<std::string> paths = LessonCatalogue::scenePaths();
    const std::set<std::string> catalogued{paths.begin(), paths.end()};
    const LessonCatalogue catalogue;
    for (const LessonCatalogue::Row& row : catalogue.rows()) {
        if (!std::filesystem::exists(appFolder / sceneFile(row.path))) {
            faults.push_back({sceneFile(row.path), 0, row.name() + " names this scene, which has no file"});
        }
    }
    for (const std::string& path : sceneFilesIn(appFolder)) {
        if (!catalogued.contains(path))
            faults.push_back({sceneFile(path), 0, "no row of any table names this scene"});
    }
    for (const std::string& path : paths) {
        const auto place = placeOf(sceneName(path));
        // Scenes that are placed in no slot are not expected to be opened by a tap.
        if (place && place->slot == Slot::None) continue;
        if (!reached(path, catalogued))
            faults.push_back({sceneFile(path), 0, "no route of taps reaches " + path});
    }
    return faults;
}

std::vector<Fault> Checker::scene(const std::string& path) {
    // Time stays at zero and the random number is always 0, so chance and the clock do not change
    // the result from one run to the next.
    SilentSpeaker speaker{[] { return Time{}; }};
    App app{appFolder_, {.speaker = speaker, .random = [] { return 0.0; }, .notify = [](const Notice&) {}}};
    SceneSlot bench{app.tree()};
    try {
        Scene scene{app.tree(), bench, path};
        std::vector<Fault> guideFaults;
        // A scene that already has faults from being set up is neither tapped nor audited further,
        // but its pictures and recordings are still tried below.
        if (scene.faults().empty()) {
            auditGuide(scene, guideFaults);
            auditElements(scene);
            scene.behaviour()->audit();
        }
        // Copied only now, because the audits above add their faults to the scene itself; an
        // earlier copy would miss them.
        std::vector<Fault> faults = scene.faults();
        faults.insert(faults.end(), guideFaults.begin(), guideFaults.end());
        // Drops repeats that follow each other directly: A, A, B, A becomes A, B, A.
        std::ranges::unique_copy(scene.flaws(), std::back_inserter(faults));
        auditPictures(scene, scene.root(), faults);
        auditRecordings(scene, faults);
        return faults;
    } catch (const Unloadable& error) {
        return {error.fault};
    }
}

/// Each picture once, at the first place that shows it.
void Checker::auditPictures(const Scene& scene, const Element& element, std::vector<Fault>& faults) {
    // An element without a drawing gives a null pointer here, for which `get_if` returns null as
    // well.
    const auto* picture = std::get_if<Picture>(element.drawing.get());
    if (picture && std::filesystem::exists(picture->file)) {
        if (const auto fault = pictures_.faultOf(*picture)) {
            Fault found{sceneFile(scene.path()), std::max(element.line, 1),
                        "cannot draw " + inFolder(picture->file) + ": " + *fault};
            if (std::ranges::count(faults, found.what, &Fault::what) == 0) faults.push_back(found);
        }
    }
    for (const auto& child : element.children()) auditPictures(scene, *child, faults);
}

/// Decoding takes most of the check's time, so the scene's new recordings are decoded side by side.
void Checker::auditRecordings(const Scene& scene, std::vector<Fault>& faults) {
    std::map<std::string, std::future<std::optional<std::string>>> decoding;
    for (const auto& [name, sound] : scene.sounds()) {
        // One task for each file, even when several sounds share it. `launch::async` matters:
        // under the default policy a task may be put off until `get`, and the files would then be
        // decoded one after another.
        if (!sound.file.empty() && !recordingFaults_.contains(sound.file) && !decoding.contains(sound.file))
            decoding.emplace(sound.file, std::async(std::launch::async, Recordings::faultOf, sound));
    }
    // `get` waits for each task, and only this thread writes the map. It must be full before the
    // next loop, whose `at` throws for a file it does not know.
    for (auto& [file, fault] : decoding) recordingFaults_[file] = fault.get();
    // Goes over all sounds, not just the newly decoded, so a bad recording met in an earlier scene
    // is reported in this one too.
    for (const auto& [name, sound] : scene.sounds()) {
        if (sound.file.empty()) continue;
        if (const auto& fault = recordingFaults_.at(sound.file))
            faults.push_back(scene.faultAt(sound, inFolder(sound.file) + ": " + *fault));
    }
}

// Works on the text of the path without touching the disk: with the folder `app`, `app/x/a.svg`
// becomes `x/a.svg`.
std::string Checker::inFolder(const std::string& file) const {
    return std::filesystem::path{file}.lexically_relative(appFolder_);
}

}  // namespace pond
