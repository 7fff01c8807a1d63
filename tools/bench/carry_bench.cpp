#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/animals/kitty_ai.h"
#include "game/input_action.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "shipped_game.h"

namespace mirelo {
namespace {

/// Something in the village that is lifted overhead to be thrown.
PickupObject& Throwable() {
    for (PickupObject* thing : Use<Scenes>().Active().Root().GetAllInChildren<PickupObject>())
        if (!thing->frontPickup && !thing->pour && !thing->Owner().Get<kitty_AI>()) return *thing;
    throw std::runtime_error("nothing to throw in the village");
}

/// One logic frame with a ball held overhead in the square: standing (0), or turning and walking (1).
void OverheadFrame(benchmark::State& state) {
    BusyVillage village;
    PickupObject& ball = Throwable();
    ball.Owner().SetPosition(MireloGlobal::player()->Owner().Position() + kUp);
    ball.ForceGrab();
    village.game.Run(Time::kFramesPerSecond);
    if (!MireloGlobal::player()->holdingOverhead) throw std::runtime_error("the ball is not held overhead");
    int frame = 0;
    for (auto _ : state) {
        const float turn = 0.02f * static_cast<float>(++frame);
        Use<Input>().SetActionValue(InputAction::MoveHorizontal, state.range(0) * std::cos(turn));
        Use<Input>().SetActionValue(InputAction::MoveVertical, state.range(0) * std::sin(turn));
        village.game.Run(1);
    }
}
BENCHMARK(OverheadFrame)->DenseRange(0, 1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirelo
