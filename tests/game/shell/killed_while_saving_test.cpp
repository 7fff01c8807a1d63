/*
 * Checks that a save file is replaced whole or not at all. A forked copy of the game saves two
 * names in turn without end until it is killed at a random moment, and the file left behind must
 * match one of the two complete saves byte for byte.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/math/random.h"
#include "engine/save/preferences.h"
#include "game/player/char_controller.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

constexpr int kKills = 200;
constexpr int kLongestLifeMicroseconds = 15'000;

std::string SaveAs(const char* name) {
    MireloGlobal::player()->playerName = name;
    MireloGlobal::pauseMenu()->SaveGame();
    return ReadFile(DataPath("save_0.dat")).value_or("");
}

TEST_F(GameTest, AGameKilledWhileItSavesLeavesTheOldSaveOrTheNew) {
    EnterWorld();
    const std::string first = SaveAs("Pip"), second = SaveAs("Marigold the Magnificent");
    // Kill times follow the test's seed, so that other seeds try other moments.
    Random random(Rng().Next());
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        while (game == 0) SaveAs("Pip"), SaveAs("Marigold the Magnificent");
        // Up to 15 ms, so kills fall before, during and between saves.
        usleep(random.Range(0, kLongestLifeMicroseconds));
        ::kill(game, SIGKILL);
        // Waits until the child is gone, so nothing still writes while the file is read.
        waitpid(game, nullptr, 0);
        const auto left = ReadFile(DataPath("save_0.dat"));
        ASSERT_TRUE(left == first || left == second) << "after kill " << kill;
    }
}

}  // namespace
}  // namespace mirelo
