#include "app/loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/render/graphics.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"

namespace mirelo {
namespace {

using Steady = std::chrono::steady_clock;

constexpr auto kFrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
// Past this a slow machine slows the game down rather than never catching up.
constexpr int kMostFramesPerPicture = 10;

int LeastFramesPerPicture() {
    const int limit = Use<Screen>().pictureRateLimit;
    return limit > 0 ? std::clamp(Time::kFramesPerSecond / limit, 1, kMostFramesPerPicture) : 1;
}

}  // namespace

void RunLoop(Runtime& runtime, Window& window) {
    auto nextFrame = Steady::now();
    while (!runtime.QuitRequested()) {
        std::this_thread::sleep_until(nextFrame + kFrameLength * (LeastFramesPerPicture() - 1));
        const auto now = Steady::now();
        nextFrame = std::max(nextFrame, now - kFrameLength * (kMostFramesPerPicture - 1));
        for (; nextFrame <= now; nextFrame += kFrameLength) {
            window.Exchange();
            runtime.RunFrame();
        }
        Use<Graphics>().DrawPicture();
        window.Present();
    }
}

}  // namespace mirelo
