#include "game/shell/menus/loading_screen_controller.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_image.h"

namespace mirelo {
namespace {

constexpr float kBreathSeconds = 0.5f;

}  // namespace

Routine LoadingScreenController::Load() {
    auto& sleepycat = Owner().Require<UiImage>();
    // Asked for now, the load starts at the next frame, after this one has put the screen up.
    const auto load = Use<Scenes>().LoadInBackground(sceneName);
    while (!load->done) {
        state = 1 - state;
        sleepycat.sprite = sleepycats[state];
        co_await Seconds(kBreathSeconds);
    }
}

}  // namespace mirelo
