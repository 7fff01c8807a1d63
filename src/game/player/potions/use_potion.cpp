/*
 * Carries out potions. An item comes in through use, directly or by name from TriggerPotion; an
 * animal potion needs an animal from the player, while the others go straight on. ApplyPotion then
 * offers the id to the animal effects first and to those on the player and the world after.
 * Several effects are toggles that read their state back from the scene, such as an active object,
 * a material or a clock speed, so whatever else changes those also changes what the next dose
 * does.
 */
#include "game/player/potions/use_potion.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/deformers.h"
#include "engine/render/particles/particle_system.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/rider.h"
#include "game/animals/riding/roller_controller.h"
#include "game/creator/blend_shape_sync.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/face/texture_combine.h"
#include "game/free_floor.h"
#include "game/items/item_database.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/potions/potion_id.h"
#include "game/presentation/animation/simple_anim.h"
#include "game/presentation/audio/footsteps.h"
#include "game/presentation/rendering/pp_compute_multipass.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/rain_cloud.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

const Vec3 kCafeDoor{308, 48.58f, -49.94f};
// From the mat, the café's door stands straight ahead along +z: she lands facing it, the view behind her.
constexpr float kFacingTheCafeDoorYaw = 0;
constexpr float kNightHour = 20;
constexpr float kDayHour = 8;
constexpr float kFastTimeSpeed = 500;
constexpr float kWiggleSpeed = 1.1381f;
constexpr int kBellyShape = 2;
constexpr float kPlumpestCatMetres = 0.08f;

}  // namespace

void UsePotion::OnCreate() {
    player = Owner().Require<char_controller>();
    clothes = Owner().Require<ClothesManager>();
    playerAnim = Owner().Require<SimpleAnim>();
    // PowerMakeover colours this clone rather than the shared material, and knows the glow is on
    // by finding this very clone on the eyes.
    tempGlowEyes = glowEyeMaterial->Clone();
}

void UsePotion::TriggerPotion(const std::string& potionName) {
    const auto item = ItemDatabase().getItemByName(potionName);
    if (!item) return LogError("Can't find item '{}' in ItemDatabase.", potionName);
    // With nothing held and something stored, the stored thing is brought out before the potion is
    // used.
    if (!player->m_Holding && player->m_Stored_1) player->Unstore_Immediate();
    use(*item);
}

void UsePotion::use(const Item& item) {
    if (player->FurnitureCursorOn()) return;
    if (item.itemSubType == ItemSubType::PotionAnimal) {
        // Without an animal from TryPotion nothing more happens. An animal potion also skips the
        // poof and leaves the inventory as it is, unlike the branch below.
        if (SceneObject* animal = player->TryPotion(item)) ApplyPotion(item, animal);
    } else if (item.itemSubType == ItemSubType::PotionSelf || item.itemSubType == ItemSubType::PotionWorld) {
        ApplyPotion(item, nullptr);
        if (player->InventoryOpen()) player->ToggleInventory();
        playerPoof->Play();
        poofSound->Play();
    }
}

void UsePotion::ApplyPotion(const Item& item, SceneObject* target) {
    // Null for a potion on herself or the world, and also for a target that has no kitty_AI.
    kitty_AI* animal = target ? target->Get<kitty_AI>() : nullptr;
    // Only a sundae without an animal dresses the player; with one, its id goes on to
    // ApplyToAnimal like the rest.
    if (item.itemID == potion_id::kSundae && !animal) return Sundae();
    // Asked even when there is no animal. True ends the search, and the event is raised only if
    // there was an animal to dose; false passes the id on to the player and the world.
    if (ApplyToAnimal(item.itemID, animal)) {
        if (animal) OnAnimalDosed.Raise(item, *animal);
    } else if (!ApplyToPlayerOrWorld(item.itemID)) {
        LogError("No Potion found");
    }
}

// False means that the id has no effect here, which ApplyPotion logs. A new potion for the player
// or the world needs its case in this switch.
bool UsePotion::ApplyToPlayerOrWorld(int id) {
    switch (id) {
        case potion_id::kNight: timeDateManager->SetTime(kNightHour); break;
        case potion_id::kDay: timeDateManager->SetTime(kDayHour); break;
        case potion_id::kRain: Rain(); break;
        case potion_id::kClearSky: rainCloud->Stop(); break;
        case potion_id::kSnow: rainCloud->StartSnow(); break;
        case potion_id::kBroomstick: BroomStick(); break;
        case potion_id::kStopTime: StopTime(); break;
        case potion_id::kFastTime: FastTime(); break;
        case potion_id::kTeleport: TeleportPlayer(); break;
        case potion_id::kMagicHair: MagicHair(); break;
        case potion_id::kCat: CatPlayer(); break;
        case potion_id::kInversion: InvertColors(); break;
        case potion_id::kPowerMakeover: PowerMakeover(); break;
        case potion_id::kDance: DancePotion(); break;
        case potion_id::kOutline: OutlineOnly(); break;
        default: return false;
    }
    return true;
}

// The world

void UsePotion::Rain() {
    rainCloud->StartRain();
    if (!footsteps->terrain) return;
    // Starting is a toggle, which must not stop a shower that the region is having already.
    RainCloud* regional = footsteps->terrain->Owner().GetInChildren<RainCloud>(Inactive::Include);
    // The main cloud has had its turn by now, so its state is the one to match: a region still
    // raining after the main cloud has stopped is toggled too.
    if (regional && regional->Raining() != rainCloud->Raining()) regional->StartRain();
}

void UsePotion::StopTime() {
    TimeDateManager& clock = *timeDateManager;
    // Out of fast time, the first dose stops the clock and the second brings back the default
    // speed, not the fast one.
    clock.timeSpeed = clock.timeSpeed == 0 ? clock.defaultSpeed : 0;
}

void UsePotion::FastTime() {
    TimeDateManager& clock = *timeDateManager;
    // Any speed but zero and the default counts as fast. A stopped clock therefore goes straight
    // to 500, and the next dose returns it to the default.
    const bool fast = clock.timeSpeed != 0 && clock.timeSpeed != clock.defaultSpeed;
    clock.timeSpeed = fast ? clock.defaultSpeed : kFastTimeSpeed;
}

void UsePotion::InvertColors() {
    newPostProcess->ToggleInvert();
}

void UsePotion::OutlineOnly() {
    newPostProcess->ToggleDarkMode();
}

void UsePotion::WiggleLines() {
    newPostProcess->wiggleAnimate = newPostProcess->wiggleAnimate == 0 ? kWiggleSpeed : 0;
}

void UsePotion::SpawnObject(const Item& item) {
    item.itemModel.Instantiate(Owner().Position(), {});
}

// Getting about

void UsePotion::BroomStick() {
    if (broomStick->ActiveSelf()) {
        // A second use puts the broom away, but not while she is within it.
        if (!Owner().IsWithin(*broomStick)) broomStick->SetActive(false);
        return;
    }
    broomStick->SetPosition(Owner().Position());
    broomStick->SetActive(true);
    // Lets the animator keep its state when the broom is next put away.
    broomStick->GetInChildren<Animator>()->keepStateWhenInactive = true;
}

void UsePotion::TeleportPlayer() {
    player->ClearUseObject();
    // Read before anything moves, since the floating animal is later shifted by `landing - from`:
    // a player going from x 300 to 308 takes it 8 metres along x.
    const Vec3 from = Owner().Position();
    Vec3 landing = kCafeDoor;
    if (player->Riding() || player->MountingOrDismounting()) {
        const SceneObject& mount = player->m_Rider->Montura->Owner();
        // A ball's origin is its middle.
        const auto* ball = mount.Get<RollerController>();
        // For a rider only the mount is moved here, and `landing` stays at the door. The lift is
        // zero for a mount that is no ball.
        mount.Require<AnimalMotor>().Teleport(kCafeDoor + kUp * (ball ? ball->groundCheckDistance : 0));
    } else {
        // A piece of hers may stand on the doormat: she lands beside it rather than inside it.
        Owner().SetPosition(kCafeDoor);
        const Camera* camera = Camera::Main();
        // The body box is taken from her capsule after the move to the door above, so keep that
        // order. Without a main camera, her own forward stands in for its direction.
        landing = OutOfFurniture(
            {kCafeDoor, BodyBox(*player->playerCapsule), camera ? camera->Owner().Forward() : Owner().Forward()});
        Owner().SetPosition(landing);
        Owner().SetRotation(AngleAxis(kFacingTheCafeDoorYaw, kUp));
        // She arrives standing: the speed of a fall, carried to the door, would drive her down through its ground.
        player->rigidbody->velocity = {};
    }
    // Left behind, it would be flung across the village by its pull.
    if (currentFloaty) currentFloaty->m_Animal->Teleport(currentFloaty->Owner().Position() + landing - from);
    // Riding or on foot, the camera is brought to the landing without smoothing, then turned to
    // the yaw that faces the door.
    MireloGlobal::cam()->SkipSmooth(landing);
    MireloGlobal::cam()->LookAlong(kFacingTheCafeDoorYaw);
}

// The player's looks

void UsePotion::HairMaterial(const MaterialPtr& material) {
    Renderer* hair = clothes->DyedRenderer(ItemSubType::Hair);
    if (!hair) return;
    // Already wearing it, the hair goes back to the clothes manager to be coloured anew, which
    // makes this a toggle.
    if (hair->material == material) return clothes->UpdateColor(ItemSubType::Hair);
    hair->material = material;
}

void UsePotion::PowerMakeover() {
    HairMaterial(makeoverHairMaterial);
    // Hair and eyes each go by the material they wear now, not by a common flag; `hasPower`
    // follows the eyes alone.
    hasPower = eyeMesh->material != tempGlowEyes;
    eyeMesh->material = hasPower ? tempGlowEyes : defaultEyeMaterial;
    // The glow takes the first eye's colour as it is at this dose, so a later change of eye colour
    // shows only after another.
    tempGlowEyes->SetColor("_EyeGlow", faceBake->Eye1Color.WithAlpha(1));
}

void UsePotion::CatPlayer() {
    // The cat mesh's own active state tells which way to switch; the player's mesh and eyes are
    // set to the opposite.
    const bool cat = !catPlayerMesh->ActiveSelf();
    cat ? clothes->StartPlayerCat() : clothes->StopPlayerCat();
    playerMesh->SetActive(!cat);
    eyeMesh->Owner().SetActive(!cat);
    catPlayerMesh->SetActive(cat);
    const std::vector<float>& shapes = Owner().Require<BlendShapeSync>().GetAllShapes();
    // A list too short to hold the belly shape counts as no belly. At half the full weight the
    // factor becomes 0.08 * 0.5 = 0.04 metres, and the clamp below keeps it from 0 to 0.08.
    const float belly = shapes.size() > kBellyShape ? shapes[kBellyShape] / SkinnedMeshRenderer::kFullWeight : 0;
    catDeform->factor = kPlumpestCatMetres * Clamp01(belly);
}

void UsePotion::DancePotion() {
    const std::string dance = Story().GetVariable("malcolmDance").AsText();
    // The story variable picks the dance, and while it is empty the robot dance is played.
    playerAnim->PlayOnce(dance.empty() ? "RobotDance" : dance);
}

void UsePotion::Sundae() {
    // Both pieces are given this one gradient object.
    const auto colors = std::make_shared<MireloGradient>();
    SwapForSundae("Sundae Hat", tempHat, colors);
    SwapForSundae("Sundae Top", tempTop, colors);
}

// `before` is the memory of one clothing slot: filled as the sundae piece goes on, read as it
// comes off. Hat and top are checked separately, so if only one is still worn, that one comes off
// and the other goes on.
void UsePotion::SwapForSundae(const char* itemName, Worn& before, const GradientPtr& colors) {
    // Taking the value needs the name to be in the item database, so renaming either sundae piece
    // there means changing it here too.
    const Item sundae = ItemDatabase().getItemByName(itemName).value();
    if (clothes->CheckEquipped(sundae)) {
        // With nothing to go back to, the piece is put on again, which takes it off.
        return clothes->EquipItem(ItemDatabase().getItemByID(before.itemID).value_or(sundae), before.colors);
    }
    // Has to be read before EquipItem below puts the sundae piece in that slot.
    before = {clothes->GetItem(sundae.itemSubType), clothes->GetColor(sundae.itemSubType)};
    clothes->EquipItem(sundae, colors);
}

}  // namespace mirelo
