/*
 * Sleeps out the gap between pictures, then counts how many fixed logic frames have fallen due.
 */
#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "engine/scene/time.h"
#include "engine/window/screen.h"

namespace mirelo {
namespace {

constexpr auto kFrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
// Past this a slow machine slows the game down rather than never catching up.
constexpr int kMostFramesPerPicture = 10;

int LeastFramesPerPicture() {
    const int limit = Use<Screen>().pictureRateLimit;
    // A limit above the frame rate divides to 0 and is raised to 1.
    return limit > 0 ? std::clamp(Time::kFramesPerSecond / limit, 1, kMostFramesPerPicture) : 1;
}

}  // namespace

int FramePacer::AwaitFrames() {
    std::this_thread::sleep_until(nextFrame + kFrameLength * (LeastFramesPerPicture() - 1));
    const auto now = std::chrono::steady_clock::now();
    // At most 9 frames of lag survive, so the count below ends at 10 at most; 2.5 lengths late
    // gives 3.
    nextFrame = std::max(nextFrame, now - kFrameLength * (kMostFramesPerPicture - 1));
    const int frames = 1 + (now - nextFrame) / kFrameLength;
    nextFrame += kFrameLength * frames;
    return frames;
}

}  // namespace mirelo
