/*
 * Starts a background load of the named scene and swaps the picture between two sprites every half
 * second until the load reports done.
 */
#include "game/shell/menus/loading_screen_controller.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_image.h"

namespace mirelo {
namespace {

constexpr float kLeadSeconds = 0.1f;
constexpr float kBreathSeconds = 0.5f;

}  // namespace

Routine LoadingScreenController::Load() {
    auto& sleepycat = Owner().Require<UiImage>();
    co_await Seconds(kLeadSeconds);
    const auto load = Use<Scenes>().LoadInBackground(sceneName);
    while (!load->done) {
        // Flips 0 to 1 and back, the two indices of `sleepycats`.
        state = 1 - state;
        sleepycat.sprite = sleepycats[state];
        co_await Seconds(kBreathSeconds);
    }
}

}  // namespace mirelo
