#include "content/physics_setup.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "game/layers.h"

namespace mirelo {
namespace {

void SetUpLayerMatrix() {
    using namespace layer;
    constexpr LayerMask kLoose = MaskOf(kProp, kIngredient, kPooledIngredient, kCauldron);
    constexpr LayerMask kWalkers = kAnimals | MaskOf(kPlayer, kNpc);
    constexpr LayerMask kFurnishing = MaskOf(kFurnitureCursor, kDoorBlocker);

    // Layers meet unless a row says otherwise; a later row overrules the earlier ones.
    Physics& physics = Use<Physics>();
    // Fruit hanging on a garden plant stands no firmer than its leaves, which nobody bumps into: a walker who ran in
    // among it was penned in. The pieces that burst off fly on into whoever gathers them.
    physics.SetLayerCollisions(kPooledIngredient, ~kWalkers);
    physics.SetLayerCollisions(kTrigger,
                               kWalkers | kLoose | kFurnishing | MaskOf(kDefault, kDoor, kFurniture, kRug, kTrigger));
    physics.SetLayerCollisions(kWater, kWalkers | kLoose | MaskOf(kDefault));
    // The cursor and its piece pass through furniture, to get under it and on top of it, and through a door, so that it
    // never lies open on them across a doorstep or behind a piece; a piece in hand swings it open ahead of itself.
    physics.SetLayerCollisions(kFurnitureCursor, MaskOf(kDefault, kTerrain, kPole, kTrigger));
    physics.SetLayerCollisions(kDoorBlocker, MaskOf(kDefault, kTerrain, kPole, kTrigger));
    // Hidden, she holds no door open and stands in nobody's way.
    physics.SetLayerCollisions(kHiddenPlayer, MaskOf(kTrigger));
    // A carpet is walked over as floor, also in furniture mode, where its box is on for the cursor to pick it.
    physics.SetLayerCollisions(kRug, MaskOf(kTrigger));
    physics.SetLayerCollisions(kPlayerBlocker, kLoose | MaskOf(kPlayer, kBigAnimal));
    // Small animals thread between legs, so that they never trip or pen in the player.
    physics.SetLayerCollisions(kSmallAnimal, kScenery | MaskOf(kDoor, kWater, kTrigger, kProp, kSmallAnimal));
    // Ragdolls pass through walls: one that the arms hold against a wall would only shudder.
    physics.SetLayerCollisions(kRagdoll, MaskOf(kTerrain, kRagdoll, kPlayerParts));
    physics.SetLayerCollisions(kPlayerParts, MaskOf(kRagdoll));
    physics.SetLayerCollisions(kMountStop, MaskOf(kBigAnimal));
    physics.SetLayerCollisions(kCameraBlocker, 0);
    physics.SetLayerCollisions(kRoof, 0);
    physics.SetLayerCollisions(kUi, 0);
    physics.SetLayerCollisions(kIconStudio, 0);
    physics.SetLayerCollisions(kArmsLoad, MaskOf(kNpc));
    // Over her head, the ground is far below it, and a roof's shape stops nothing.
    physics.SetLayerCollisions(kOverheadLoad, (kScenery & ~MaskOf(kTerrain)) | MaskOf(kNpc, kPlayerBlocker, kDoor));
}

std::optional<ParticleHit> ProbeForParticle(Vec3 from, Vec3 to, LayerMask layers) {
    const auto hit = Use<Physics>().Linecast(from, to, layers);
    if (!hit) return {};
    return ParticleHit{hit->collider->Owner(), hit->point, hit->normal, {}};
}

}  // namespace

void SetUpPhysics() {
    SetUpLayerMatrix();
    Use<ParticleColliders>().probe = ProbeForParticle;
}

}  // namespace mirelo
