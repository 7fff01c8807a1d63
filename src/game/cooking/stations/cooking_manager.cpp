/*
 * Hands the camera, the UI and the tools over to decorating and back again. Entering moves the
 * camera at once, but the tools, the active flag and the saved picture follow after a short wait.
 * Leaving aims the camera at the target remembered on the first frame, so OnFirstFrame has to run
 * before ExitDecor.
 */
#include "game/cooking/stations/cooking_manager.h"

#include "engine/physics/collider.h"
#include "game/cooking/stations/fluid.h"
#include "game/player/camera/my_cam.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kWarmUpSeconds = 0.1f;
constexpr float kEnterSeconds = 0.5f;
constexpr float kTurnDegreesPerSecond = 140;

struct View {
    float height, minDistance, distance, maxDistance;
};
// Equal distances leave no range to zoom in.
constexpr View kDecorating{0.1f, 0.75f, 0.75f, 0.75f};
constexpr View kCooking{0.05f, 0.15f, 0.5f, 10};

void Aim(const View& view, SceneObject* target) {
    my_Cam& cam = *MireloGlobal::cam();
    cam.offset = kUp * view.height;
    cam.minDistance = view.minDistance;
    cam.maxDistance = view.maxDistance;
    cam.distanceTarget = view.distance;
    cam.target = target;
}

void HoldAngle(bool hold) {
    MireloGlobal::cam()->freezeAngle = hold;
    MireloGlobal::cam()->manualSpeed = kTurnDegreesPerSecond;
    MireloGlobal::cam()->SetAngle();
}

}  // namespace

void CookingManager::OnFirstFrame() {
    tempTarget = MireloGlobal::cam()->target;
    Decorator->SetActive(true);
    if (fluid) fluid->fluidUpdate({0, 0}, false, false);
    // Takes active as it stands by then, not plain false, so that tools already in use stay on.
    After(kWarmUpSeconds, [this] { Decorator->SetActive(active); });
}

void CookingManager::EnterDecor() {
    if (!MireloGlobal::UIReserved()) MireloGlobal::ReserveUI(Owner());
    CakeCollider->SetEnabled(true);
    Aim(kDecorating, CamTarget);
    if (fixedCam) {
        MireloGlobal::cam()->manualRotation = CamTarget->Rotation();
        HoldAngle(true);
    }
    StartRoutine(Enter());
}

Routine CookingManager::Enter() {
    co_await Seconds(kEnterSeconds);
    active = true;
    Decorator->SetActive(true);
    if (!fluid) co_return;
    // The slot number is part of the picture's file name, so it must be set before LoadTexture
    // builds the path.
    if (const PauseManager* menu = MireloGlobal::pauseMenu()) fluid->saveSlot = menu->saveSlot;
    fluid->LoadTexture();
}

void CookingManager::ExitDecor() {
    MireloGlobal::UnreserveUI(Owner());
    CakeCollider->SetEnabled(false);
    Decorator->SetActive(false);
    Time::SetScale(1);
    active = false;
    Aim(kCooking, tempTarget);
    if (fixedCam) HoldAngle(false);
}

}  // namespace mirelo
