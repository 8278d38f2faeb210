/*
 * Leads from the launcher to an activity, each scene opening the following one in its own slot.
 * The number in a tapped element's name decides the target: a tab gives `menu1` or `menu2`, a
 * picker button gives a lesson folder, and a menu entry gives a sibling scene. Renaming such an
 * element therefore changes where it leads.
 */
#include "shell/shell.h"

#include <charconv>

namespace pond {

Launcher::Launcher(Scene& scene) : ld_(scene) {
    scene.scope().after(2000ms, [this] { yichu(); });
}

Home::Home(Scene& scene) : scene_(scene), ld_(scene) {
    const Sound& dj = scene.sound("s_dj");
    ld_.open("menu1");
    scene.group("a", 2).on(Gesture::Tap, [this](const Element& tab) { aFun(tab); });
    scene.onTap("back", [this] { tuichu(); });
    if (scene.faults().empty()) scene.tree().click = [&scene, &dj] { scene.play(dj); };
}

void Home::aFun(const Element& tab) {
    scene_.DJ();
    ld_.open("menu" + std::to_string(itemNumber(tab)));
}

void Home::tuichu() const {
    scene_.stage().platform().notify({Notice::Kind::Exit});
}

LessonPicker::LessonPicker(Scene& scene, int page) : scene_(scene), ld_(scene) {
    // Both ends are included: page 1 has buttons 1 to 14, page 2 has 15 to 28.
    const Group buttons = scene.group("a", (page - 1) * lessonsOnPage + 1, page * lessonsOnPage);
    buttons.on(Gesture::Tap, [this](const Element& button) { lessF(button); });
}

void LessonPicker::lessF(const Element& button) {
    scene_.DJ();
    ld_.open(lessonPath(FolderNumber{itemNumber(button)}, "caidan"));
}

std::string lessonPath(FolderNumber folder, std::string_view scene) {
    return "Menu4/lession" + std::to_string(folder.value) + "/" + std::string{scene};
}

std::optional<FolderNumber> folderOfPath(std::string_view path) {
    constexpr std::string_view prefix = "Menu4/lession";
    int folder = 0;
    if (!path.starts_with(prefix)) return std::nullopt;
    // Reading stops at the first non-digit, so "Menu4/lession12/caidan" gives 12. With no digits
    // after the prefix `folder` stays 0, and 0 is returned, not an empty result.
    std::from_chars(path.data() + prefix.size(), path.data() + path.size(), folder);
    return FolderNumber{folder};
}

LessonMenu::LessonMenu(Scene& scene, Back back)
    : scene_(scene), bt_(scene.sound("s_bt")), mb_(scene.sound("s_mb")), ld_(scene) {
    scene.scope().after(1000ms, [this] { bf(); });
    scene.scope().on(xiezai, [this] { xiezaiF(); });
    scene.onTap("mubiao", [this] { mubiaoF(); });
    scene.onTap("back", [this, back] { out(back); });
    scene.group("a", static_cast<int>(entries_.size())).on(Gesture::Tap, [this](const Element& entry) {
        Choice_menu(entry);
    });
}

void LessonMenu::mubiaoF() {
    // Stops the intro, or an earlier playing of the goal, so that the two do not overlap.
    sc_.stop();
    sc_ = scene_.play(mb_);
}

void LessonMenu::Choice_menu(const Element& entry) {
    scene_.DJ();
    sc_.stop();
    // Entries count from `a1`, the vector from 0.
    ld_.open(scene_.sibling(entries_.at(itemNumber(entry) - 1)));
}

void LessonMenu::out(Back back) const {
    if (back == Back::Clicks) scene_.DJ();
    scene_.close();
}

}  // namespace pond
