#pragma once

#include <optional>

#include "engine/save/saved_game_data.h"
#include "support/scene_test.h"

namespace mirelo {

/// The whole game with its shipped scenes, and no window.
class GameTest : public SceneTest {
protected:
    /// Starts it afresh on the same data folder and runs until that menu scene has had its first frames.
    void OpenTitle(const char* sceneName = "Main Menu", std::string systemLanguage = "en");
    /// Runs until the world is in and the player is free.
    void RunUntilPlaying();
    /// A slot that holds only a player's name, place and save date.
    void WriteSave(int slot, const std::string& playerName, std::int64_t date);
    /// Free play in such a saved game.
    void EnterWorld();
    /// Closes the window as the desktop does, and gives the save that the game wrote on its way out, if any.
    std::optional<SavedGameData> CloseWindow();
    /// Holds the move stick towards a level way in the world, as the main camera sees it.
    static void Steer(Vec3 way);
};

}  // namespace mirelo
