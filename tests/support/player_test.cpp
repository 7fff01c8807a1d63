/*
 * Sets up a floor, the player, its cameras and the poofer without the game's scenes, joined
 * through one hub object. The constructor leaves the player unpaused after a short run, so tests
 * begin with a live character.
 */
#include "support/player_test.h"

#include "content/characters/player.h"
#include "content/physics_setup.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/magic_poofer.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

PlayerTest::PlayerTest() {
    SetUpPhysics();
    // One metre thick and centred at -0.5, so its top lies at height 0.
    AddBlock({0, -0.5f, 0}, {200, 1, 200});
    SceneObject& stage = Build([this](SceneObject& root) {
        auto& hub = root.Add<MireloGlobal>();
        hub.m_Player = player = AddPlayerBody(root.AddChild("Player"));
        SceneObject& camera = root.AddChild("Main Camera");
        camera.tag = kMainCameraTag;
        camera.Add<Camera>();
        hub.m_Cam = cam = AddPlayerCameras(camera, player->Owner());
        hub.m_Poofer = AddPoofer(root.AddChild("Poofer"));
        hub.m_Poofer->isMain = true;
    });
    // Detaches the player, making it a root object rather than a child of the stage.
    stage.Require("Player").SetParent(nullptr);
    RunFrames();
    player->UnPause();
    RunSeconds(0.3f);
}

SceneObject& PlayerTest::AddBlock(Vec3 center, Vec3 size) {
    return Build([&](SceneObject& block) {
        block.SetLocalPosition(center);
        block.Add<BoxCollider>().size = size;
    });
}

void PlayerTest::Hold(std::string_view action, float value) {
    Use<Input>().SetActionValue(action, value);
}

void PlayerTest::Place(Vec3 position) {
    // Read before the move, because the camera is told where the player came from.
    const Vec3 before = Position();
    player->Owner().SetPosition(position);
    // Drops any speed from before, so a fall or run doesn't carry on at the new place.
    player->rigidbody->velocity = {};
    // As after a door or a journey, the camera comes along rather than watching from afar.
    cam->TeleportCam(before);
}

}  // namespace mirelo
