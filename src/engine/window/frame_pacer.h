#pragma once

#include <chrono>

namespace mirelo {

/// Keeps the logic at its fixed rate by the wall clock, however long pictures take.
class FramePacer {
public:
    /// Sleeps until the next picture may be drawn, and gives the number of frames to run before it.
    int AwaitFrames();

private:
    std::chrono::steady_clock::time_point nextFrame = std::chrono::steady_clock::now();
};

}  // namespace mirelo
