#include <benchmark/benchmark.h>

#include "content/game.h"
#include "content/world/village.h"
#include "engine/core/files.h"
#include "engine/scene/scene.h"
#include "game/items/house/enter_house.h"
#include "game/items/house/my_cursor.h"
#include "game/items/item_database.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/scene_names.h"

namespace mirelo {
namespace {

/// The frame in which furniture mode ends, with one of every piece in the café: combining, grass and navigation.
void LeaveFurnitureMode(benchmark::State& state) {
    constexpr int kFramesToSettle = 90;
    const TemporaryFolder dataFolder;
    Runtime runtime({dataFolder.Path()});
    const auto settle = [&runtime] {
        for (int frame = 0; frame < kFramesToSettle; ++frame) runtime.RunFrame();
    };
    DefineGame();
    Use<Scenes>().Load(kWorldScene);
    settle();

    const Spot cafe = VillageSpot("cafe");
    MireloGlobal::player()->Owner().SetPosition(cafe.position);
    for (const Item& item : ItemDatabase().itemList)
        if (item.itemType == ItemType::Furniture)
            item.itemModel.Instantiate(cafe.ToWorld({Rng().Range(-5.0f, 5.0f), 0, Rng().Range(-4.0f, 4.0f)}), {},
                                       MireloGlobal::house()->BottomFurniture);
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        MireloGlobal::furniture()->OpenCursor();
        settle();
        state.ResumeTiming();
        MireloGlobal::furniture()->CloseCursor();
        runtime.RunFrame();
    }
}
BENCHMARK(LeaveFurnitureMode)->Iterations(10)->Unit(benchmark::kMillisecond);

/// A frame of furniture mode with a chair in hand: over bare floor (0), or half inside the café's stool (1), where the
/// piece in hand is shown where it would slide to.
void HoldAPiece(benchmark::State& state) {
    constexpr int kFramesToSettle = 90;
    constexpr float kHalfInsideMetres = 0.3f;
    const TemporaryFolder dataFolder;
    Runtime runtime({dataFolder.Path()});
    const auto settle = [&runtime] {
        for (int frame = 0; frame < kFramesToSettle; ++frame) runtime.RunFrame();
    };
    DefineGame();
    Use<Scenes>().Load(kWorldScene);
    settle();
    MireloGlobal::player()->Owner().SetPosition(VillageSpot("cafe").position);
    settle();
    my_cursor& cursor = *MireloGlobal::furniture();
    cursor.OpenCursor();
    settle();
    cursor.item_Spawn(*ItemDatabase().getItemByName("Basic Chair"));
    SceneObject* stool = MireloGlobal::house()->BottomFurniture->Find("Basic Stool");
    if (state.range(0) == 1 && stool) cursor.Owner().SetPosition(stool->Position() + kRight * kHalfInsideMetres);
    settle();
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(HoldAPiece)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelo
