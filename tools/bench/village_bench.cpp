#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <ctime>

#include "content/world/village.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/save/record.h"
#include "engine/save/save_system.h"
#include "game/animals/animal_manager.h"
#include "game/input_action.h"
#include "game/items/pick_up_item.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "shipped_game.h"

namespace mirelo {
namespace {

constexpr float kWalkRadiusMetres = 5;

/// Time that this thread has spent working, which other programs on the machine do not lengthen.
double ThreadMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void SteerRoundFountain() {
    const Vec3 middle = VillageSpot("square").position, player = MireloGlobal::player()->Owner().Position();
    const Vec3 ahead = middle + AngleAxis(30, kUp) * Normalized(Flat(player - middle)) * kWalkRadiusMetres;
    const Vec3 stick = AngleAxis(-YawOf(Camera::Main()->Owner().Forward()), kUp) * Normalized(Flat(ahead - player));
    Use<Input>().SetActionValue(InputAction::MoveHorizontal, stick.x);
    Use<Input>().SetActionValue(InputAction::MoveVertical, stick.z);
}

/// One logic frame, in a minute of running round the fountain with the party behind and everyone about.
void VillageFrame(benchmark::State& state) {
    BusyVillage village;
    village.GatherEveryone();
    std::vector<double> frames;
    for (auto _ : state) {
        SteerRoundFountain();
        const double start = ThreadMilliseconds();
        village.game.Run(1);
        frames.push_back(ThreadMilliseconds() - start);
    }
    std::ranges::sort(frames);
    state.counters["mean_ms"] = std::reduce(frames.begin(), frames.end()) / frames.size();
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
    state.counters["party"] = MireloGlobal::animals()->partyAnimals;
    for (kitty_AI* animal : MireloGlobal::animals()->GetAnimals())
        state.counters["awake"] += animal->Owner().ActiveSelf();
    state.counters["pieces"] =
        MireloGlobal::player()->furnitureParent->GetAllInChildren<PickUpItem>(Inactive::Include).size();
}
BENCHMARK(VillageFrame)->Iterations(60 * Time::kFramesPerSecond)->Unit(benchmark::kMillisecond);

/// With MIRELO_BENCH_SHOTS set, what was measured is left in that folder.
void KeepPicture(const std::string& name) {
    const char* folder = std::getenv("MIRELO_BENCH_SHOTS");
    if (folder && !WriteFileAtomically(fmt::format("{}/{}.png", folder, name), EncodePng(Use<Graphics>().ReadScreen())))
        LogError("Cannot write to {}", folder);
}

/// Draws the picture over and over, and tells what one cost.
void DrawAgain(benchmark::State& state, ShippedGame& game, const std::string& name) {
    game.Draw();
    const double start = ThreadMilliseconds();
    for (auto _ : state) game.Draw();
    // In software the vertices are shaded on this thread, which other programs on the machine do not lengthen.
    state.counters["own_thread_ms"] = (ThreadMilliseconds() - start) / state.iterations();
    state.counters["draw_calls"] = Use<Graphics>().Stats().drawCalls;
    state.counters["triangles"] = Use<Graphics>().Stats().triangles;
    KeepPicture(name);
}

/// Pictures are timed by the wall clock and the whole process, whose other threads draw too.
void TimedAsPictures(benchmark::internal::Benchmark* picture) {
    picture->Iterations(40)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

/// One picture from the follow camera, across the fountain to the café, with everyone in view and the HUD.
void VillageDraw(benchmark::State& state) {
    BusyVillage village(state.range(0), state.range(1));
    village.GatherEveryone();
    DrawAgain(state, village.game, fmt::format("village_{}_{}", state.range(0), state.range(1)));
}
BENCHMARK(VillageDraw)
    ->ArgNames({"quality", "hour"})
    ->ArgsProduct({{0, Graphics::kDefaultQualityLevel}, {13, 21}})
    ->Apply(TimedAsPictures);

/// One picture of the house upstairs, looking in over its cut-down front wall.
void HouseDraw(benchmark::State& state) {
    BusyVillage village(state.range(0));
    my_Cam& cam = *MireloGlobal::cam();
    MireloGlobal::player()->Owner().SetPosition(VillageSpot("cafe.upstairs").position);
    cam.x = 0;
    cam.y = 35;
    cam.SetDistance(9);
    village.game.Run(2 * Time::kFramesPerSecond);
    DrawAgain(state, village.game, fmt::format("house_{}", state.range(0)));
}
BENCHMARK(HouseDraw)->ArgName("quality")->Args({0})->Args({Graphics::kDefaultQualityLevel})->Apply(TimedAsPictures);

/// One picture of the wardrobe: the window, and the preview on its lawn.
void CreatorDraw(benchmark::State& state) {
    BusyVillage village(state.range(0));
    village.game.Tap(InputAction::CharacterCreator);
    village.game.Run(Time::kFramesPerSecond);
    DrawAgain(state, village.game, fmt::format("creator_{}", state.range(0)));
}
BENCHMARK(CreatorDraw)->ArgName("quality")->Args({0})->Args({Graphics::kDefaultQualityLevel})->Apply(TimedAsPictures);

/// All of saving but the disk: every record, and the file's text.
void SaveGame(benchmark::State& state) {
    const BusyVillage village;
    for (auto _ : state) state.counters["bytes"] = Serialize(Use<SaveSystem>().RecordSavedGameData()).size();
}
BENCHMARK(SaveGame)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelo
