// What potions do to animals.

#include "engine/dialogue/dialogue_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "game/animals/care/animal_item.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/looks/set_skin.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/ragdoll/behaviour_pickup.h"
#include "game/animals/ragdoll/muscle_animator.h"
#include "game/animals/riding/roller_controller.h"
#include "game/items/item_database.h"
#include "game/player/potions/potion_id.h"
#include "game/player/potions/use_potion.h"

namespace mirelo {
namespace {

// The head factors apply to the animal's own `headScale`, never to the head's current scale, so
// repeated doses cannot build up.
constexpr float kBigHead = 2.5f;
constexpr float kSmallHead = 0.5f;
constexpr float kFloatDrag = 2;
constexpr float kFloatForce = 10000;  // on an animal of the usual mass
constexpr float kUsualMass = 12;
// How long StartFloat waits before it loosens the body and renews the muscles a second time.
constexpr float kFloatSettleSeconds = 1;

bool IsBird(const kitty_AI& animal) {
    return animal.m_Type == kitty_AI::Animal_Type::Bird;
}

// Swaps between big and small, and leaves any other size class as it is. A bird is resized only
// once the first entry of the flying quest has succeeded, and the dose then advances the second
// entry. Until then the potion does nothing to it.
void AnimalSize(kitty_AI& animal) {
    if (IsBird(animal)) {
        if (Story().GetEntryState(kFlyingQuest, 1) != QuestState::Success) return;
        Story().AdvanceEntry(kFlyingQuest, 2);
    }
    if (animal.sizeClass == kitty_AI::kBig) return animal.SetSize(kitty_AI::kSmall);
    if (animal.sizeClass != kitty_AI::kSmall) return;
    animal.SetSize(kitty_AI::kBig);
    // The size class is read again because the body may only be settled as a grown one if SetSize
    // really made it big.
    if (animal.sizeClass == kitty_AI::kBig) animal.mAI->SettleGrownBody();
}

/// A head that has been changed goes back to normal instead.
void ScaleHead(kitty_AI& animal, float factor) {
    // Only x is compared, as heads are scaled evenly here. With a `headScale` of 1, a big-head
    // dose gives 2.5, a small-head dose after it gives 1 rather than 0.5, and only the next
    // small-head dose gives 0.5.
    const bool normal = Approximately(animal.headBone->LocalScale().x, animal.headScale);
    animal.headBone->SetLocalScale(animal.headScale * (normal ? factor : 1));
}

void ToggleHat(kitty_AI& animal, const char* itemName) {
    animal.item->EquipItem(ItemDatabase().getItemByName(itemName).value());
}

void CarrySkin(const SetSkin& skin, SceneObject& to) {
    auto& copy = to.Add<SetSkin>();
    copy.active = skin.active;
    copy.m_Color = skin.m_Color;
    copy.m_Texture = skin.m_Texture;
    copy.random = skin.random;
    copy.RandomList = skin.RandomList;
    copy.colorName = skin.colorName;
}

/// Shows a stand-in for the animal's body, or takes away the one it has, whichever potion made that. The stand-in is
/// the body in another shape or material: it keeps the body's own properties and skin.
void ToggleBody(kitty_AI& animal, const SkinnedMeshRenderer& shape, MaterialPtr material) {
    SkinnedMeshRenderer& body = *animal.mainMesh;
    body.SetEnabled(animal.tempMesh && !animal.hidden);
    if (animal.tempMesh) {
        // The whole child object goes, and with it the skin that was copied onto it.
        Destroy(animal.tempMesh->Owner());
        animal.tempMesh = nullptr;
        return;
    }
    auto& twin = body.Owner().Parent()->AddChild("Enchanted").Add<SkinnedMeshRenderer>(shape.mesh, std::move(material));
    twin.lods = shape.lods;
    twin.bones = body.bones;
    twin.inverseBindMatrices = body.inverseBindMatrices;
    twin.properties = body.properties;
    twin.outlineGroup = body.outlineGroup;
    twin.blobShadowWidth = body.blobShadowWidth;
    twin.SetEnabled(!animal.hidden);
    if (const auto* skin = body.Owner().Get<SetSkin>()) CarrySkin(*skin, twin.Owner());
    animal.tempMesh = twin;
}

// The body serves as its own shape here, so only the material differs.
void AnimalMaterial(const MaterialPtr& material, kitty_AI& animal) {
    ToggleBody(animal, *animal.mainMesh, material);
    const TexturePtr coat = animal.mainMesh->material->GetTexture("_MainTex");
    if (animal.tempMesh && coat && !animal.tempMesh->properties.GetTexture("_MainTex"))
        animal.tempMesh->properties.SetTexture("_MainTex", coat);
}

/// A preset that is current already would be ignored, so it goes by way of another.
void RenewDefaultPreset(kitty_AI& animal) {
    animal.SetProps(preset::kPlay);
    animal.SetProps(preset::kDefault);
}

// Both holders must have the new library before the preset is renewed, since the renewal is what
// makes the muscles take their values from it.
void SetMuscles(kitty_AI& animal, const std::shared_ptr<const MuscleLibrary>& library) {
    animal.MuscleProperties->library = animal.MuscleAnimator->library = library;
    RenewDefaultPreset(animal);
}

}  // namespace

bool UsePotion::ApplyToAnimal(int id, kitty_AI* animal) {
    // A potion is as close an acquaintance as a pat: a met animal keeps in the save what the potion made of it.
    const auto dose = [animal](auto effect) {
        // Without an animal the answer is still true: the potion belongs here, it just has nothing
        // to work on.
        if (!animal) return true;
        animal->MeetAnimal();
        effect(*animal);
        return true;
    };
    switch (id) {
        case potion_id::kAnimalSize: return dose(AnimalSize);
        case potion_id::kDreamer: return dose([this](kitty_AI& it) { Dreamer(it); });
        case potion_id::kFloaty: return dose([this](kitty_AI& it) { FloatyAnimal(it); });
        case potion_id::kGriffin: return dose([this](kitty_AI& it) { Griffin(it); });
        case potion_id::kSundae: return dose([](kitty_AI& it) { ToggleHat(it, "Sundae Hat"); });
        case potion_id::kBigHead: return dose([](kitty_AI& it) { ScaleHead(it, kBigHead); });
        case potion_id::kSmallHead: return dose([](kitty_AI& it) { ScaleHead(it, kSmallHead); });
        case potion_id::kRoyalFlower:
            return dose([this](kitty_AI& it) {
                AnimalMaterial(purpleMaterial, it);
                ToggleHat(it, "Lily Crown");
            });
        default: return false;
    }
}

void UsePotion::Dreamer(kitty_AI& animal) {
    AnimalMaterial(dreamerMaterial, animal);
    // There is one set of stars for all animals. A dose on the animal that has them removes them
    // and ends here; a dose on another takes them from the first and makes new ones.
    if (SceneObject* stars = std::exchange(spawnedDreamerParticles, nullptr)) {
        Destroy(*stars);
        if (stars->IsWithin(animal.Owner())) return;
    }
    spawnedDreamerParticles = dreamerParticles.Instantiate(&animal.Owner());
    for (ParticleSystem* system : spawnedDreamerParticles->GetAllInChildren<ParticleSystem>()) {
        system->shape.kind = EmitterShape::Kind::Mesh;
        system->shape.mesh = animal.mainMesh;
    }
}

void UsePotion::Griffin(kitty_AI& animal) {
    if (!IsBird(animal)) return;
    const SkinnedMeshRenderer& shape = *griffin->GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
    ToggleBody(animal, shape, shape.material);
    // Else the bird's own feathers would show on the griffin.
    if (auto* skin = animal.tempMesh ? animal.tempMesh->Owner().Get<SetSkin>() : nullptr)
        skin->SetNewSkin(shape.material->GetTexture("_MainTex"));
}

// Floating

void UsePotion::FloatyAnimal(kitty_AI& animal) {
    // Has to be read before UndoFloat, which empties `currentFloaty`. Only one animal floats at a
    // time, because `storeOriginal` has room for one: dosing A and then B restores A before B is
    // stored, and dosing A twice just lets it down.
    const bool floatsAlready = currentFloaty == &animal;
    if (currentFloaty) UndoFloat();
    if (floatsAlready) return;
    StoreOriginal(animal);
    StartFloat(animal);
}

// Must run before StartFloat, which overwrites these values. It also lowers the capsule's centre
// to height 0, after keeping the old centre for UndoFloat.
void UsePotion::StoreOriginal(kitty_AI& animal) {
    storeOriginal = {.autoLOD = animal.autoLOD,
                     .DisablePickup = animal.DisablePickup,
                     .isMount = animal.isMount,
                     .aiEnabled = animal.mAI->Enabled(),
                     .playWithToys = animal.mAI->playWithToys,
                     .motorEnabled = animal.m_Animal->Enabled(),
                     .useGravity = animal.m_Body->useGravity,
                     .drag = animal.m_Body->drag,
                     .capsuleCentre = {},
                     .muscles = animal.MuscleProperties->library};
    if (auto* capsule = animal.Owner().Get<CapsuleCollider>()) {
        storeOriginal.capsuleCentre = capsule->center;
        capsule->center.y = 0;
    }
}

// Can run again on an animal that floats already, as UnhideFloaty does, so it stores nothing and
// reuses a ForceTowards that is there.
void UsePotion::StartFloat(kitty_AI& animal) {
    animal.autoLOD = animal.isMount = animal.mAI->playWithToys = false;
    animal.DisablePickup = true;
    animal.mAI->SetEnabled(false);
    animal.m_Animal->SetEnabled(false);
    if (auto* roller = animal.Owner().Get<RollerController>()) roller->SetEnabled(false);
    animal.m_Animal->Show(IsBird(animal) ? animal_pose::kFly : animal_pose::kFall);
    animal.DisableMountTriggers();
    animal.m_Body->drag = kFloatDrag;
    animal.m_Body->useGravity = false;

    ForceTowards* pull = animal.Owner().Get<ForceTowards>();
    if (!pull) pull = &animal.Owner().Add<ForceTowards>();
    pull->target = floatTarget;
    // Scaling by mass gives light and heavy animals the same acceleration: mass 12 gets 10000,
    // mass 6 gets 5000 and mass 24 gets 20000.
    pull->force = kFloatForce * animal.m_Body->mass / kUsualMass;
    pull->SetEnabled(true);
    SetMuscles(animal, floatMuscles);
    currentFloaty = animal;

    // An animal that was just let go is still being handed back to itself.
    After(kFloatSettleSeconds, [this, floaty = currentFloaty] {
        // Within that second the float may have been undone or passed to another animal, and then
        // this one must be left alone.
        if (!floaty || floaty != currentFloaty) return;
        floaty->m_Body->isKinematic = false;
        RenewDefaultPreset(*floaty);
        floaty->SetRagdollActive(!floaty->disablePuppet);
    });
}

// Needs a floating animal; FloatyAnimal checks that first. Emptying `currentFloaty` at once also
// makes a pending settle step do nothing.
void UsePotion::UndoFloat() {
    kitty_AI& animal = *std::exchange(currentFloaty, nullptr);
    if (auto* pull = animal.Owner().Get<ForceTowards>()) Destroy(*pull);
    animal.autoLOD = storeOriginal.autoLOD;
    animal.DisablePickup = storeOriginal.DisablePickup;
    animal.isMount = storeOriginal.isMount;
    animal.m_Body->drag = storeOriginal.drag;
    animal.m_Body->useGravity = storeOriginal.useGravity;
    animal.m_Animal->SetEnabled(storeOriginal.motorEnabled);
    // The animal is in mid-air with its gravity setting restored, so its motor resumes in the
    // falling state.
    animal.m_Animal->Activate(AnimalMotor::State::Fall);
    if (auto* roller = animal.Owner().Get<RollerController>()) roller->SetEnabled(true);
    animal.mAI->SetEnabled(storeOriginal.aiEnabled);
    animal.mAI->playWithToys = storeOriginal.playWithToys;
    SetMuscles(animal, storeOriginal.muscles);
    if (auto* capsule = animal.Owner().Get<CapsuleCollider>()) capsule->center = storeOriginal.capsuleCentre;
}

void UsePotion::HideFloaty() {
    if (currentFloaty) currentFloaty->tempDisable = true;
}

void UsePotion::UnhideFloaty() {
    if (!currentFloaty) return;
    currentFloaty->tempDisable = false;
    // Applies the floating state afresh without StoreOriginal, which would now record the floating
    // values as the animal's own.
    StartFloat(*currentFloaty);
}

}  // namespace mirelo
