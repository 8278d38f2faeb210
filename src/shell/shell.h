// The scenes on the way to an activity: launcher, home scene, lesson pickers and lesson menu.
#pragma once

#include <optional>

#include "frame/lesson_number.h"
#include "frame/scene_chain.h"
#include "frame/scene_slot.h"

namespace pond {

/// Shows for two seconds, then opens the home scene.
class Launcher : public Behaviour {
public:
    explicit Launcher(Scene& scene);

private:
    void yichu() { ld_.open("main"); }

    SceneSlot ld_;
};

/// Owns the click, the tabs that choose a picker, and the exit button.
class Home : public Behaviour {
public:
    explicit Home(Scene& scene);

private:
    void aFun(const Element& tab);
    void tuichu() const;

    Scene& scene_;
    SceneSlot ld_;
};

/// Each button opens the lesson menu in the folder that bears its number.
class LessonPicker : public Behaviour {
public:
    static constexpr int lessonsOnPage = 14;

    LessonPicker(Scene& scene, int page);

private:
    void lessF(const Element& button);

    Scene& scene_;
    SceneSlot ld_;
};

/// The path of a scene in a lesson's folder.
std::string lessonPath(FolderNumber folder, std::string_view scene);
/// The lesson folder that holds the scene at `path`, if one does.
std::optional<FolderNumber> folderOfPath(std::string_view path);

/// Speaks the lesson's intro and goal, opens its four activities, and closes them on `xiezai`.
class LessonMenu : public Behaviour {
public:
    enum class Back { Clicks, Silent };

    LessonMenu(Scene& scene, Back back);

private:
    void bf() { sc_ = scene_.play(bt_); }
    void mubiaoF();
    void Choice_menu(const Element& entry);
    void xiezaiF() { ld_.close(); }
    void out(Back back) const;

    Scene& scene_;
    const Sound& bt_;
    const Sound& mb_;
    const std::vector<std::string> entries_ = menuEntries();
    Channel sc_;
    SceneSlot ld_;
};

}  // namespace pond
