#include "host/desktop/fingers.h"

#include <gtest/gtest.h>

#include <sstream>

#include "stage/scope.h"

namespace pond {
namespace {

struct NoSpeaker : Speaker {
    int play(const Sound&) override { return 0; }
    void stop(int) override {}
};

/// Steps are such as "av1": a contact (m is the mouse), then v down, - move or ^ up, then x. "!" lets go.
/// Returns what the stage heard, written in the same way but without contacts.
std::string heardAfter(const std::string& steps) {
    NoSpeaker speaker;
    Stage stage({speaker});
    Scope scope(stage);
    std::string heard;
    for (const auto& sign : {std::pair{Trigger::Press, 'v'}, {Trigger::Move, '-'}, {Trigger::Release, '^'}}) {
        scope.on(sign.first, [&, sign] {
            heard += sign.second + std::to_string(std::lround(stage.pointer().position().x));
        });
    }
    Fingers fingers(stage);
    std::istringstream stream(steps);
    for (std::string step; stream >> step;) {
        if (step == "!") {
            fingers.letGo();
            continue;
        }
        const auto act = step[1] == 'v' ? &Fingers::down : step[1] == '-' ? &Fingers::move : &Fingers::up;
        (fingers.*act)(step[0] == 'm' ? mouse : Contact{1, step[0]}, {std::stod(step.substr(2)), 0});
    }
    return heard;
}

TEST(Fingers, TheFirstContactDownIsThePointer) {
    const struct {
        const char* name;
        const char* steps;
        const char* heard;
    } cases[] = {
        {"the mouse hovers", "m-1 mv2 m-3 m^4 m-5", "-1v2-3^4-5"},
        {"a second finger comes and goes", "av1 bv2 b-3 b^4 a-5 a^6", "v1-5^6"},
        {"a palm outstays the pointer", "av1 bv2 a^3 b-4 cv5 b^6 c^7", "v1^3v5^7"},
        {"the mouse is knocked during a touch", "av1 m-2 mv3 m^4 a^5", "v1^5"},
        {"a release went missing", "mv1 m-2 mv3 m^4", "v1-2^2v3^4"},
        {"the window loses the focus", "av1 a-2 ! a-3 a^4 ! bv5", "v1-2^2v5"},
    };
    for (const auto& [name, steps, heard] : cases) EXPECT_EQ(heardAfter(steps), heard) << name;
}

}  // namespace
}  // namespace pond
