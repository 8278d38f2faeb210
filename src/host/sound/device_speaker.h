// Plays the mixer through the sound device, if there is one.
#pragma once

#include <cstdint>

#include "host/sound/mixer.h"
#include "stage/platform.h"

namespace pond {

class DeviceSpeaker : public Speaker {
public:
    DeviceSpeaker() = default;
    DeviceSpeaker(const DeviceSpeaker&) = delete;
    DeviceSpeaker& operator=(const DeviceSpeaker&) = delete;
    ~DeviceSpeaker() override;

    /// Opens the device, which can be slow. Sounds that were started before begin now.
    void open();

    int play(const Sound& sound) override;
    void stop(int playing) override;

private:
    /// Runs on the device's own thread, which holds the device's lock meanwhile.
    static void feed(void* self, std::uint8_t* bytes, int size);

    Mixer mixer_;
    std::uint32_t device_ = 0;
    bool noDevice_ = false;
};

}  // namespace pond
