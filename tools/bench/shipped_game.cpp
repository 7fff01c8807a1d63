/*
 * Plays the game from code, frame by frame, and builds a busy save to measure. ShippedGame owns
 * the runtime and, when drawing is wanted, an offscreen context; logic frames and pictures are
 * separate calls, so callers choose what they time. BusyVillage starts the game, writes a save
 * into its own temporary folder, continues it and waits for the player to have control. Gathering
 * the crowd is a further step, for a village already loaded.
 */
#include "shipped_game.h"

#include <fmt/core.h>

#include "content/game.h"
#include "content/menus/options_menu.h"
#include "content/world/village.h"
#include "engine/core/date.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/save/preferences.h"
#include "engine/save/saved_game_data.h"
#include "engine/scene/scene.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/screen.h"
#include "game/animals/animal_manager.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_manager.h"
#include "game/player/char_controller.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/records/save_animal.h"
#include "game/shell/records/save_furniture.h"
#include "game/shell/records/save_player.h"
#include "game/shell/records/save_time_date.h"
#include "game/shell/scene_names.h"

namespace mirelo {
namespace {

constexpr const char* kParty[] = {"Marmalade", "Biscuit", "Waffles", "Clover", "Bandit"};
constexpr int kFirstFurnitureId = 400;
constexpr int kPiecesPerArea = 20;
constexpr int kMostLoadingFrames = 600;

void PrintErrors(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) fmt::print(stderr, "{}\n", line);
}

/// Four rows of five different pieces.
FurnitureData Furnish(Vec3 corner, int firstId) {
    // The three lists run in parallel, one entry per piece. Piece 7 falls in column 2 of row 1, at
    // (3, 0, 1.5) from the corner.
    FurnitureData area;
    for (int piece = 0; piece < kPiecesPerArea; ++piece) {
        area.furnitureItems.push_back(firstId + piece);
        area.position.push_back(corner + Vec3(piece % 5, 0, piece / 5) * 1.5f);
        area.rotation.emplace_back();
    }
    return area;
}

void WriteBusySave(float hour) {
    SavedGameData saved{kWorldScene};
    const auto add = [&saved](const std::string& key, auto record) {
        saved.SetData(key, SavedGameData::kEveryScene, Serialize(std::move(record)));
    };
    const Vec3 place = VillageSpot("square").position + Vec3(-1.2f, 0.1f, -7);
    add(kPlayerSaveKey,
        PlayerData{
            .playerName = "Pip", .position = place, .rotation = Quat(), .saveDate = FormatIsoDate(Time::WallClock())});
    add("Clock", TimeData{.Hour24 = hour, .Day = 1, .Season = 1});
    // The step is added before use, so the five stand at -2.15, -1.3, -0.45, 0.4 and 1.25 along
    // the right axis from the player.
    Vec3 beside = place - kRight * 3.0f;
    for (const char* name : kParty)
        add(fmt::format("Animal {}", name),
            AnimalData{.size = 1, .position = beside += kRight * 0.85f, .hasBeenMet = true});
    // Ids run on from area to area, 400 to 419, 420 to 439 and 440 to 459, so none comes twice.
    add("Ground Floor Furniture", Furnish({303.8f, 48.55f, -46.5f}, kFirstFurnitureId));
    add("Upper Floor Furniture", Furnish({303.8f, 51.85f, -46.5f}, kFirstFurnitureId + kPiecesPerArea));
    add("Yard Furniture", Furnish({310, 48.5f, -56}, kFirstFurnitureId + 2 * kPiecesPerArea));
    if (!WriteFileAtomically(DataPath("save_0.dat"), Serialize(saved))) throw std::runtime_error("cannot save");
}

}  // namespace

// The context is made before the runtime and, by member order, outlives it. Without drawing it
// stays empty, which is what Draw tests.
ShippedGame::ShippedGame(const std::string& dataFolder, int quality) : errorsOnly(PrintErrors) {
    if (quality != kNoDrawing) context.emplace(Screen().size);
    runtime.emplace(RuntimeOptions{.dataFolder = dataFolder});
    if (quality != kNoDrawing) Use<Graphics>().SetQualityLevel(quality);
    StartGame();
}

void ShippedGame::Run(int frames) {
    while (frames-- > 0) runtime->RunFrame();
}

void ShippedGame::Draw() {
    if (!context) return;
    Use<Graphics>().DrawPicture();
    // Without this wait, a timing would miss drawing still under way.
    Use<Graphics>().WaitUntilDrawn();
    programsCompiled += Use<Graphics>().Stats().programsCompiled;
}

// The limit counts logic frames, not seconds: from frame 1000, it throws at the first check past
// 1600. The condition is tested before any frame runs and again after each picture.
void ShippedGame::PlayUntil(const std::function<bool()>& done) {
    const auto lastFrame = Time::Frame() + kMostLoadingFrames;
    for (FramePacer pacer; !done(); Draw()) {
        if (Time::Frame() > lastFrame) throw std::runtime_error("the game did not get there");
        Run(pacer.AwaitFrames());
    }
}

double ShippedGame::LongestFrameOver(double seconds) {
    double longest = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (FramePacer pacer; std::chrono::steady_clock::now() < end;) {
        const int frames = pacer.AwaitFrames();
        // Waiting for the pacer stays outside the timing, but all the frames it asks for at once
        // count as one.
        longest = std::max(longest, MillisecondsOf([&] { Run(frames), Draw(); }));
    }
    return longest;
}

// The release is set without running a frame, so the game meets it in the next one the caller
// runs.
void ShippedGame::Tap(const char* action) {
    Use<Input>().SetActionValue(action, 1);
    Run(1);
    Use<Input>().SetActionValue(action, 0);
}

bool ShippedGame::AtTitle() {
    return Use<Scenes>().Active().Name() == kMainMenuScene;
}

// The scene name is tested first, so on the title the player is never asked for.
bool ShippedGame::InControl() {
    return Use<Scenes>().Active().Name() == kWorldScene && !MireloGlobal::player()->paused;
}

void ShippedGame::Continue() {
    Use<Scenes>().Active().Require<PauseManager>().Resume();
}

BusyVillage::BusyVillage(int quality, float hour) : game(dataFolder.Path(), quality) {
    WriteBusySave(hour);
    game.Run(2);
    game.Continue();
    for (int frame = 0; frame < kMostLoadingFrames && !game.InControl(); ++frame) game.Run(1);
    for (const auto& npc : MireloGlobal::npc()->characters) Story().SetFriendship(npc->character, 40);
    game.Run(2 * Time::kFramesPerSecond);
}

void BusyVillage::GatherEveryone() {
    const Vec3 square = VillageSpot("square").position;
    int count = 0;
    const auto bring = [&](SceneObject& someone) {
        // One counter serves villagers and animals, so steps of 137.5 degrees spread them all
        // round one ring: 0, 137.5, 275, then 412.5, which is 52.5. Angles repeat only after 144
        // of them.
        const float angle = 137.5f * static_cast<float>(count++);
        someone.SetPosition(square + AngleAxis(angle, kUp) * kForward * 3.8f + kUp * 0.1f);
    };
    for (const auto& npc : MireloGlobal::npc()->characters) bring(*npc->NPCRoot);
    // Party animals are left where they are, near the player.
    for (kitty_AI* animal : MireloGlobal::animals()->GetAnimals())
        if (animal->m_Team != kitty_AI::Animal_Team::Party) bring(animal->Owner());
    game.Run(Time::kFramesPerSecond);
}

}  // namespace mirelo
