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

/// A new game's village in a folder of its own, run until it settles.
class Village {
public:
    Village() : runtime({dataFolder.Path()}) {
        DefineGame();
        Use<Scenes>().Load(kWorldScene);
        Settle();
    }
    void Settle() {
        for (int frame = 0; frame < kFramesToSettle; ++frame) runtime.RunFrame();
    }
    void RunFrame() { runtime.RunFrame(); }

private:
    static constexpr int kFramesToSettle = 90;
    const TemporaryFolder dataFolder;
    Runtime runtime;
};

/// The frame in which furniture mode ends, with one of every piece in the café: combining, grass and navigation.
void LeaveFurnitureMode(benchmark::State& state) {
    Village village;

    const Spot cafe = VillageSpot("cafe");
    MireloGlobal::player()->Owner().SetPosition(cafe.position);
    for (const Item& item : ItemDatabase().itemList)
        if (item.itemType == ItemType::Furniture)
            item.itemModel.Instantiate(cafe.ToWorld({Rng().Range(-5.0f, 5.0f), 0, Rng().Range(-4.0f, 4.0f)}), {},
                                       MireloGlobal::house()->BottomFurniture);
    village.Settle();
    for (auto _ : state) {
        state.PauseTiming();
        MireloGlobal::furniture()->OpenCursor();
        village.Settle();
        state.ResumeTiming();
        MireloGlobal::furniture()->CloseCursor();
        village.RunFrame();
    }
}
BENCHMARK(LeaveFurnitureMode)->Iterations(10)->Unit(benchmark::kMillisecond);

/// A frame of furniture mode with a chair in hand: over bare floor (0), or half inside the café's stool (1), where the
/// piece in hand is shown where it would slide to.
void HoldAPiece(benchmark::State& state) {
    constexpr float kHalfInsideMetres = 0.3f;
    Village village;
    MireloGlobal::player()->Owner().SetPosition(VillageSpot("cafe").position);
    village.Settle();
    my_cursor& cursor = *MireloGlobal::furniture();
    cursor.OpenCursor();
    village.Settle();
    cursor.item_Spawn(*ItemDatabase().getItemByName("Basic Chair"));
    SceneObject* stool = MireloGlobal::house()->BottomFurniture->Find("Basic Stool");
    if (state.range(0) == 1 && stool) cursor.Owner().SetPosition(stool->Position() + kRight * kHalfInsideMetres);
    village.Settle();
    for (auto _ : state) village.RunFrame();
}
BENCHMARK(HoldAPiece)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelo
