#include "game/shell/menus/scene_load_test.h"

#include "engine/core/date.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace mirelo {

Routine SceneLoadTest::Load() {
    LogInfo("{}", FormatLocalDate(Time::WallClock()));
    const auto load = Use<Scenes>().Load(sceneName, LoadMode::Additive);
    while (!load->done) co_await NextFrame();
    scene = Use<Scenes>().Loaded(sceneName);
    LogInfo("{}", FormatLocalDate(Time::WallClock()));
}

}  // namespace mirelo
