#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "engine/assets/model.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/items/item_database.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/scene_names.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

constexpr int kRounds = 20;
constexpr int kSettlingRounds = 8;  // every recipe has been loaded, and lists have found their size
constexpr long kMostBytesPerRound = 8 * 1024;
// Pages the allocator keeps for reuse count here too, so more leeway.
constexpr long kMostResidentBytesPerRound = 256 * 1024;
#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator keeps freed blocks in quarantine, so what is resident says nothing of leaks there.
constexpr bool kResidentTellsOfLeaks = false;
#else
constexpr bool kResidentTellsOfLeaks = true;
#endif

long BytesInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class MemoryTest : public GameTest {
protected:
    /// What a shop happens to stock is read once for the process, the first day that it is shown; all of it is read
    /// first, so that only what grows from round to round counts.
    static void ReadEveryItemModel() {
        std::vector<std::string> names;
        for (const Item& item : ItemDatabase().itemList)
            if (!item.modelName.empty()) names.push_back(item.modelName);
        LoadModels(names);
    }

    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 300 && !done(); ++frame) RunFrames();
        ASSERT_TRUE(done());
        RunFrames(2);
    }

    void TryRecipe(int number) {
        RecipeManager& kitchen = *MireloGlobal::food()->cookBook->recipeManager;
        ASSERT_TRUE(kitchen.StartRecipe(*kitchen.recipes[number % kitchen.recipes.size()].recipe));
        RunUntil([&] { return kitchen.currentStep != nullptr; });
        kitchen.ExitRecipe();
        RunUntil([&] { return !kitchen.playingGame && !Use<Scenes>().Busy(); });
    }

    void QuitToTitle() {
        MireloGlobal::pauseMenu()->SaveAndQuit();
        RunUntil([] { return Use<Scenes>().Active().Name() == kMainMenuScene; });
    }
};

TEST_F(MemoryTest, RoundsOfTitleWorldAndRecipeDoNotGrowMemory) {
    WriteSave(0, "Pip", Time::WallClock());
    OpenTitle();
    ReadEveryItemModel();
    long settled = 0, settledResident = 0;
    for (int round = 1; round <= kRounds && !HasFailure(); ++round) {
        Use<Scenes>().Active().Require<PauseManager>().Resume();
        RunUntilPlaying();
        TryRecipe(round);
        QuitToTitle();
        logLines.clear();
        if (round == kSettlingRounds) settled = BytesInUse(), settledResident = ResidentBytes();
    }
    EXPECT_LT(BytesInUse() - settled, kMostBytesPerRound * (kRounds - kSettlingRounds));
    if (kResidentTellsOfLeaks) {
        EXPECT_LT(ResidentBytes() - settledResident, kMostResidentBytesPerRound * (kRounds - kSettlingRounds));
    }
}

}  // namespace
}  // namespace mirelo
