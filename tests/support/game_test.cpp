/*
 * Drives the whole game from a fresh start to free play and out again. Saves reach it as files in
 * the data folder, so a test writes one before opening the title; input and quitting go through
 * the engine's own services.
 */
#include "support/game_test.h"

#include "content/game.h"
#include "content/menus/options_menu.h"
#include "engine/core/date.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/save/preferences.h"
#include "engine/save/save_system.h"
#include "engine/save/saved_game_data.h"
#include "game/input_action.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/records/save_player.h"
#include "game/shell/save_slots.h"
#include "game/shell/scene_names.h"

namespace mirelo {

void GameTest::OpenTitle(const char* sceneName, std::string systemLanguage) {
    Restart();
    Runtime::Current().options.systemLanguage = std::move(systemLanguage);
    DefineGame();
    Use<Scenes>().Load(sceneName);
    RunFrames();
}

// Gives up after 300 frames. A failed assertion returns from this function only, so the calling
// test carries on.
void GameTest::RunUntilPlaying() {
    constexpr int kMostFrames = 300;
    const auto playing = [] { return MireloGlobal::player() && !MireloGlobal::player()->paused; };
    for (int frame = 0; frame < kMostFrames && !playing(); ++frame) RunFrames();
    ASSERT_TRUE(playing());
    RunFrames(2);
}

void GameTest::WriteSave(int slot, const std::string& playerName, std::int64_t date) {
    const PlayerData player{.playerName = playerName, .position = {308, 48.58f, -52}, .saveDate = FormatIsoDate(date)};
    // Serialized twice: the player's record becomes one entry of the save, then the whole save
    // becomes the file, save_0.dat for slot 0.
    SavedGameData saved{kWorldScene};
    saved.SetData(kPlayerSaveKey, SavedGameData::kEveryScene, Serialize(player));
    ASSERT_TRUE(WriteFileAtomically(DataPath(fmt::format("save_{}.dat", slot)), Serialize(saved)));
}

void GameTest::EnterWorld() {
    WriteSave(0, "Pip", Time::WallClock());
    OpenTitle(kMainMenuSkipScene);
    RunUntilPlaying();
}

std::optional<SavedGameData> GameTest::CloseWindow() {
    constexpr const char* kLastSlotKey = "savedgame_lastSlotNum";
    // Clearing the last slot first means that a slot found there after quitting was written on the
    // way out, not left from earlier.
    Use<Preferences>().SetInt(kLastSlotKey, kNoSlot);
    Runtime::Current().RequestQuit();
    RunFrames();
    const int saved = Use<Preferences>().GetInt(kLastSlotKey, kNoSlot);
    if (saved == kNoSlot) return std::nullopt;
    return Use<SaveSystem>().Storer().RetrieveSavedGameData(saved);
}

void GameTest::Steer(Vec3 way) {
    const SceneObject& view = Camera::Main()->Owner();
    Use<Input>().SetActionValue(InputAction::MoveHorizontal, Dot(way, view.Right()));
    // Forward is flattened and renormalized so that a tilted camera doesn't weaken the push:
    // facing +x, a way of (0.5, 0, 0) gives vertical 0.5 and horizontal 0.
    Use<Input>().SetActionValue(InputAction::MoveVertical, Dot(way, Normalized(Flat(view.Forward()))));
}

}  // namespace mirelo
