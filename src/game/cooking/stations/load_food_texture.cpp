#include "game/cooking/stations/load_food_texture.h"

#include "engine/render/renderer.h"
#include "game/cooking/stations/fluid.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

/// Just after a scene comes alive, the saved game that says which slot is in use may not be applied yet.
constexpr float kSettlingSeconds = 10;
constexpr float kWaitSeconds = 0.2f;

}  // namespace

void LoadFoodTexture::OnCreate() {
    createdAt = Time::Now();
    fluid = Owner().Require<Fluid>();
}

void LoadFoodTexture::OnEnable() {
    StartRoutine(Load());
}

Routine LoadFoodTexture::Load() {
    if (Time::Now() - createdAt < kSettlingSeconds) co_await Seconds(kWaitSeconds);
    if (const PauseManager* menu = MireloGlobal::pauseMenu()) fluid->saveSlot = menu->saveSlot;
    const bool shown = fluid->LoadStatic();
    if (surface) surface->SetEnabled(shown);
}

}  // namespace mirelo
