/*
 * Smooths the clock time between frames and writes it to the label; with ShowFPS unset at the
 * first frame, it switches its own object off.
 */
#include "game/items/tools/fps.h"

#include <fmt/core.h>

#include "engine/ui/ui_text.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kSmoothing = 0.1f;

}  // namespace

void fps::test() {
    MireloGlobal::food()->cookBook->CompleteKitchen();
}

void fps::OnFirstFrame() {
    // Otherwise the first difference would run from the clock's epoch.
    lastFrame = std::chrono::steady_clock::now();
    if (!ShowFPS) Owner().SetActive(false);
}

void fps::OnFrame() {
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> seconds = now - std::exchange(lastFrame, now);
    // Each frame closes a tenth of the gap: at 20 ms, one frame of 120 ms shows as 30 ms.
    deltaTime = Lerp(deltaTime, seconds.count(), kSmoothing);
    label->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

}  // namespace mirelo
