#include "frame/feedback_player.h"

namespace pond {
namespace {

constexpr int lastFrameOfWrong = 82;

/// Rounding to the nearest makes the first and last half as likely as those between.
template <size_t Count>
const char* pick(const std::array<const char*, Count>& paths, double fraction) {
    return paths.at(std::lround(fraction * (Count - 1)));
}

}  // namespace

FeedbackPlayer::FeedbackPlayer(Scene& board, WhileShowing whileShowing, std::function<void()> afterAnimation)
    : board_(board), whileShowing_(whileShowing), afterAnimation_(std::move(afterAnimation)), ld_(board) {}

bool FeedbackPlayer::makeWay() {
    if (!watch_.running()) return true;
    if (whileShowing_ == WhileShowing::Ignore) return false;
    finish();
    return true;
}

void FeedbackPlayer::show(Verdict verdict) {
    const bool right = verdict == Verdict::Right;
    board_.trace(right ? "dui" : "cuo");
    ld_.open(right ? pick(dui, board_.random()) : pick(cuo, board_.random()));
    ld_.layer().raise();
    watch_.stop();
    watch_ = board_.scope().on(Trigger::Tick, [this] { enterF(); });
}

/// An animation that could not be loaded counts as over, so that the board stays playable.
void FeedbackPlayer::enterF() {
    if (ld_.loading()) return;
    const Scene* mc = ld_.scene();
    if (!mc || mc->timeline().currentFrame() == mc->timeline().totalFrames()) finish();
}

void FeedbackPlayer::finish() {
    watch_.stop();
    ld_.close();
    if (afterAnimation_) afterAnimation_();
}

/// The animation is taken away at its last frame, and its sounds with it, so its words must end before then.
FeedbackScene::FeedbackScene(Scene& scene) {
    if (!scene.timeline().playing()) scene.fault(scene.root(), "a feedback animation must play by itself");
    for (const Cue& cue : scene.cues()) {
        if (cue.clip != &scene.root()) continue;
        const Sound& sound = scene.sounds().at(cue.sound);
        const auto over =
            sound.length - 1000ms * (scene.timeline().totalFrames() - cue.frame) / framesPerSecond;
        if (!sound.text.empty() && over > 0ms) {
            scene.fault(sound, "its words are cut off by " + std::to_string(over.count()) +
                                   " ms as the animation ends");
        }
    }
    if (Element* wrong = scene.root().find("wrong")) {
        wrong->timeline.onFrame(lastFrameOfWrong, [&scene, wrong] { scene.stage().discard(*wrong); });
    }
}

}  // namespace pond
