/*
 * Plays sound files through a Mixer and examines the samples that come out, with no sound device
 * involved. playOut() pulls blocks until the mixer falls silent, and chimeAlone() gives the plain
 * recording that piled, stopped and softened sounds are measured against. Sounds must be started
 * before playOut() is called, since it drains the mixer.
 */
#include "host/sound/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pond {
namespace {

using Samples = std::vector<std::int16_t>;

const std::string chime = APP_FOLDER "/sounds/chime.opus";

Samples playOut(Mixer& mixer, size_t blockSize = 2048) {
    Samples all;
    while (!mixer.silent()) {
        // resize() adds zeros, and the mixer writes into that new tail only. Trailing zeros are
        // trimmed afterwards, so results from different block sizes can be compared.
        all.resize(all.size() + blockSize);
        mixer.mix(std::span(all).last(blockSize));
    }
    while (!all.empty() && all.back() == 0) all.pop_back();
    return all;
}

Samples chimeAlone() {
    Mixer mixer;
    mixer.play(chime);
    return playOut(mixer);
}

TEST(Mixer, PlaysASoundWholeWhateverTheSizeOfTheBlocks) {
    Mixer mixer;
    mixer.play(chime);
    const Samples samples = playOut(mixer, 314);
    ASSERT_GT(samples.size(), size_t{Mixer::sampleRate / 4});
    EXPECT_GT(std::ranges::max(samples), 3000);
    EXPECT_TRUE(samples == chimeAlone());
}

TEST(Mixer, APileOfSoundsIsLouderAndNeverWrapsRound) {
    Mixer mixer;
    for (int i = 0; i < 20; ++i) mixer.play(chime);
    const Samples pile = playOut(mixer);
    const Samples alone = chimeAlone();
    ASSERT_GE(pile.size(), alone.size());
    EXPECT_GT(std::ranges::max(pile), 32000);
    // The product is at least the square only if both samples have the same sign and the pile is
    // no quieter. A wrapped sample would change sign and fail.
    for (size_t i = 0; i < alone.size(); ++i) ASSERT_GE(pile[i] * alone[i], alone[i] * alone[i]) << i;
}

TEST(Mixer, StoppingOneSoundLeavesTheOtherPlaying) {
    Mixer mixer;
    mixer.play(chime);
    mixer.stop(mixer.play(APP_FOLDER "/sounds/fanfare1.opus"));
    const Samples both = playOut(mixer);
    const Samples alone = chimeAlone();
    // The stopped sound may still be heard in the first 2048 samples, so they are skipped.
    EXPECT_TRUE(std::equal(both.begin() + 2048, both.end(), alone.begin() + 2048, alone.end()));
}

TEST(Mixer, AnOlderLineGoesOnSoftlyUnderANewerOne) {
    Mixer mixer;
    mixer.play(chime, Mixer::Kind::Speech);
    mixer.play(chime, Mixer::Kind::Speech);
    const auto peak = [](const Samples& samples) {
        return 1.0 * *std::max_element(samples.begin() + 8192, samples.end());
    };
    // The newer line counts 1 and the older about 0.2.
    EXPECT_NEAR(peak(playOut(mixer)) / peak(chimeAlone()), 1.2, 0.02);
}

TEST(Mixer, AMissingOrBrokenFileIsSilent) {
    Mixer mixer;
    for (const char* file : {APP_FOLDER "/sounds/none.opus", APP_FOLDER "/art/pip/sit.svg", APP_FOLDER}) {
        mixer.play(file);
        EXPECT_TRUE(mixer.silent()) << file;
    }
}

}  // namespace
}  // namespace pond
