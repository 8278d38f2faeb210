// Time on the stage's own clock, which starts at 0 and moves only when the stage is told to run.
#pragma once

#include <chrono>

namespace pond {

using namespace std::chrono_literals;

using Time = std::chrono::microseconds;
using Milliseconds = std::chrono::milliseconds;

constexpr int framesPerSecond = 60;

}  // namespace pond
