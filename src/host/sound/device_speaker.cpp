/*
 * Lets an SDL audio device pull samples from the mixer through `feed`, on the device's thread.
 * `play` and `stop` touch the mixer under the device's lock, since the callback uses it too. The
 * device pauses itself when the mixer falls silent, and `play` wakes it.
 */
#include "host/sound/device_speaker.h"

#include <SDL.h>

namespace pond {

DeviceSpeaker::~DeviceSpeaker() {
    // Closing ends the callbacks before the mixer they use is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

void DeviceSpeaker::open() {
    const SDL_AudioSpec format{.freq = Mixer::sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = Mixer::channels,
                               .samples = 1024,
                               .callback = feed,
                               .userdata = this};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // `device_` is zero before opening as well as after a failure, so this flag makes `play`
    // refuse sounds only after a failure.
    noDevice_ = device_ == 0;
    SDL_PauseAudioDevice(device_, SDL_FALSE);
}

int DeviceSpeaker::play(const Sound& sound) {
    if (noDevice_) return 0;
    SDL_LockAudioDevice(device_);
    const int playing =
        mixer_.play(sound.file, sound.text.empty() ? Mixer::Kind::Effect : Mixer::Kind::Speech);
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, SDL_FALSE);
    return playing;
}

void DeviceSpeaker::stop(int playing) {
    SDL_LockAudioDevice(device_);
    mixer_.stop(playing);
    SDL_UnlockAudioDevice(device_);
}

void DeviceSpeaker::feed(void* self, std::uint8_t* bytes, int size) {
    auto& speaker = *static_cast<DeviceSpeaker*>(self);
    // SDL counts bytes: 1024 stereo frames arrive as 4096 bytes, which make 2048 samples.
    speaker.mixer_.mix({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
    // The lock is still held here, so no new sound can slip in between the check and the pause.
    if (speaker.mixer_.silent()) SDL_PauseAudioDevice(speaker.device_, SDL_TRUE);
}

}  // namespace pond
