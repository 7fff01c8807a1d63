/*
 * Builds the potion bottles and gives the player's `UsePotion` all that it shows. `AddPotions` is
 * the way in: it fills that component with looks for the player and for animals, then registers
 * `BuildBottle` as the builder for potion items. Using a bottle raises events on its
 * `PotionEffect`: the start aims the mist and plays the spray, the use plays the poof, and the
 * application climbs from the bottle to the `UsePotion` above it. The player's eye mesh has to be
 * set before the cat form is made, since the cat's blink copies it.
 */
#include "content/audio/emitters.h"
#include "content/magic/magic.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/animation/interaction_system.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/deformers.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "engine/script/data.h"
#include "game/animals/care/potion_effect.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/ragdoll/muscle_presets.h"
#include "game/creator/face/painted_face.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/player/back_to_land.h"
#include "game/player/char_controller.h"
#include "game/player/potions/float_target.h"
#include "game/player/potions/potion_id.h"
#include "game/player/potions/use_potion.h"
#include "game/player/tiny_player.h"
#include "game/presentation/audio/footsteps.h"
#include "game/presentation/rendering/light_on_people.h"
#include "game/shell/rain_cloud.h"

namespace mirelo {
namespace {

// Shared by the mist's duration, the effect's delay and the glitter's lifetime, so a change here
// keeps the three in step.
constexpr float kSpraySeconds = 0.55f;

std::vector<Color> Pastels() {
    return {Color::Hex(0xffb7d0), Color::Hex(0xc9b0f0), Color::Hex(0x9fe8d8), Color::Hex(0xffe27a), kWhite};
}

/// Makes the cat's eyes blink when the hidden face beneath would.
class SharedBlink : public Component {
public:
    // Copies both lids' weights by shape name, late in the frame, so that it picks up what the
    // frame has set on the face.
    void OnLateFrame() override {
        for (SkinnedMeshRenderer* piece : Owner().GetAllInChildren<SkinnedMeshRenderer>())
            for (const char* lid : {"BlinkL", "BlinkR"})
                piece->SetBlendShapeWeight(lid, face->BlendShapeWeight(face->BlendShapeIndex(lid)));
    }

    // The mesh that the weights are read from; it must be set before the first late frame.
    Ref<SkinnedMeshRenderer> face;
};

/// A cloud of pastel puffs, with sparkles that fly further.
ParticleSystem& AddPoof(SceneObject& object, float radius) {
    // Sizes, speeds and lift all scale with `radius`: at 0.3 the puffs are 0.135 to 0.27 across
    // and leave at 0.3 to 0.9, while the sparkles leave at 0.9 to 2.1.
    ParticleSystem& puffs = AddSpecks(object, ParticleSprite::Dot);
    puffs.startSize = {0.45f * radius, 0.9f * radius};
    puffs.startSpeed = {radius, 3 * radius};
    puffs.startLifetime = {0.35f, 0.6f};
    puffs.palette = {kWhite, Color::Hex(0xffd6e6), Color::Hex(0xe3d6fa)};
    ParticleSystem& sparkles = AddSpecks(object.AddChild("Sparkles"), ParticleSprite::Sparkle);
    sparkles.startSize = {0.25f * radius, 0.5f * radius};
    sparkles.startSpeed = {3 * radius, 7 * radius};
    sparkles.startLifetime = {0.7f, 1.3f};
    sparkles.sortingOrder = 1;
    // Both systems give one burst of 34 at time zero and do not loop, so each `Play` is a single
    // puff.
    for (ParticleSystem* system : {&puffs, &sparkles}) {
        system->loop = false;
        system->duration = 0.1f;
        system->bursts = {{0, 34}};
        system->shape.radius = radius;
        system->drag = 3;
        system->acceleration = kUp * (2 * radius);
    }
    return puffs;
}

// The nozzle starts inactive and its mists play on enable, so switching the nozzle on is what
// starts the spray. At 70 a second for 0.55 seconds, each of the two systems gives about 38
// specks.
SceneObject& AddMist(SceneObject& bottle, PotionEffect& effect) {
    SceneObject& nozzle = bottle.AddChild("Spray", {0, 0.1f, 0.05f});
    nozzle.SetActive(false);
    for (const ParticleSprite sprite : {ParticleSprite::Dot, ParticleSprite::Sparkle}) {
        ParticleSystem& mist = AddSpecks(nozzle.AddChild("Mist"), sprite);
        mist.playOnEnable = true;
        mist.loop = false;
        mist.duration = kSpraySeconds;
        mist.rate = 70;
        mist.shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.01f, .angle = 20, .mesh = {}};
        mist.startSpeed = {1.2f, 2};
        mist.startLifetime = {0.4f, 0.6f};
        mist.startSize = {0.06f, 0.14f};
        mist.drag = 1.5f;
    }
    // Aims at a point 0.3 up in the animal's own space, so the aim follows its scale and tilt.
    // With no target the nozzle keeps the direction it had.
    effect.onStart.Wire(nozzle, [&nozzle] {
        if (const SceneObject* animal = MireloGlobal::player()->potionTarget)
            nozzle.LookAt(animal->LocalToWorld(kUp * 0.3f));
    });
    return nozzle;
}

// Like the mist, this waits inactive and bursts when switched on. The sparkles spread over a mesh,
// which is not chosen here; the effect gets hold of the system through `particles`.
SceneObject& AddGlitter(SceneObject& bottle, PotionEffect& effect) {
    SceneObject& object = bottle.AddChild("Glitter");
    object.SetActive(false);
    ParticleSystem& glitter = AddSpecks(object, ParticleSprite::Sparkle);
    glitter.playOnEnable = true;
    glitter.loop = false;
    glitter.bursts = {{0, 30}};
    glitter.startLifetime = kSpraySeconds;
    glitter.shape.kind = EmitterShape::Kind::Mesh;
    effect.particles = {glitter};
    return object;
}

void BuildBottle(SceneObject& root, const Item& item) {
    // Undoes the held rotation: once the root is turned to `kHeldEuler`, the two cancel and the
    // bottle stands upright. Grips, mist and glitter hang under this child so that they stay
    // aligned with it.
    SceneObject& upright = root.AddChild("Bottle", {}, Inverse(Euler(PotionEffect::kHeldEuler)));
    SpawnModel(upright, item.modelName, -kUp * 0.1f, Euler(0, -90, 0));
    auto& grip = upright.Add<InteractionObject>();
    grip.AddTarget(Effector::LeftHand, {-0.085f, -0.03f, 0});
    grip.AddTarget(Effector::RightHand, {0.085f, -0.03f, 0});

    auto& effect = root.Add<PotionEffect>();
    effect.delay = kSpraySeconds;
    effect.spray = AddMist(upright, effect);
    effect.poof = AddGlitter(upright, effect);
    ReactiveAudio& sound = AddEmitter(upright.AddChild("Sound"), "Potions");
    effect.onStart.Wire(sound, [&sound] { sound.PlayRandom("Spray"); });
    effect.OnUse.Wire(sound, [&sound] { sound.PlayRandom("Poof"); });
    // The user is looked up when the event comes, not when the bottle is built, so it is whoever
    // holds the bottle then. With no `UsePotion` above it, nothing is applied.
    effect.OnApply.Wire(root, [&root](const Item& potion, SceneObject& target) {
        if (auto* user = root.GetInParents<UsePotion>()) user->ApplyPotion(potion, &target);
    });
}

void BuildDreamStars(SceneObject& root) {
    ParticleSystem& stars = AddSpecks(root, ParticleSprite::Sparkle);
    stars.playOnEnable = true;
    stars.rate = 9;
    // Added to the steady rate, so movement leaves a thicker trail: at 2 metres a second, 9 + 2 *
    // 8 = 25 stars a second.
    stars.ratePerMetre = 8;
    stars.startLifetime = {1.2f, 2};
    stars.startSpeed = {0.03f, 0.12f};
    stars.acceleration = kUp * 0.2f;
    stars.palette = {Color::Hex(0xffe27a), Color::Hex(0xbfe3ff), kWhite};
}

// Needs `potions.eyeMesh` to be set already, as the cat's head takes its blink from it.
void AddCatForm(UsePotion& potions, SceneObject& humanModel) {
    SceneObject& cat = humanModel.AddChild("Cat Form");
    cat.SetActive(false);
    SceneObject& body = SpawnSkin(humanModel, "human/cat_body");
    SceneObject& head = SpawnSkin(humanModel, "human/cat_head");
    // Gathers both skins under one inactive object, so that a single switch shows or hides the
    // whole cat.
    for (SceneObject* piece : {&body, &head}) piece->SetParent(&cat);
    LightAsAPerson(cat);
    // The potions and the body's `Deformable` share this one deformer, so what the potions set on
    // it shapes the body. The head has none.
    potions.catDeform = body.Add<InflateDeformer>();
    body.Add<Deformable>().deformers = {*potions.catDeform};
    head.Add<SharedBlink>().face = potions.eyeMesh;
    potions.catPlayerMesh = cat;
}

void AddPlayerLooks(UsePotion& potions, char_controller& player) {
    const PaintedFace& face = player.Owner().Require<PaintedFace>();
    potions.faceBake = face.baker;
    potions.eyeMesh = face.head;
    // Takes the object of the first skin piece, so the face must have at least one.
    potions.playerMesh = face.skin.front()->Owner();
    potions.defaultEyeMaterial = potions.glowEyeMaterial = face.head->material;
    potions.magicHairMaterial = Material::Create("magic_hair");
    potions.makeoverHairMaterial = Material::Create("makeover_hair");
    AddCatForm(potions, *player.RigRoot);

    potions.playerPoof = AddPoof(player.Owner().AddChild("Potion Poof", kUp * 0.8f), 0.45f);
    // The source sits on the poof's own object, so the sound comes from where the puffs appear.
    potions.poofSound = AddWorldSource(potions.playerPoof->Owner());
    potions.poofSound->clip = SoundBank("Potions").GetClip("Magic")->clip;
}

std::shared_ptr<const MuscleLibrary> FloatingMuscles() {
    // Works on a copy, so the loaded library keeps its own default. Here "Float" replaces the
    // default preset and animation, and anything that asks for the default floats; `at` throws if
    // the data has no "Float".
    auto library = std::make_shared<MuscleLibrary>(*MuscleLibrary::From(Data::Load("animals/ragdoll.lua")));
    library->presets[preset::kDefault] = library->presets.at("Float");
    library->animations[preset::kDefault] = library->animations.at("Float");
    return library;
}

void AddAnimalPoof(SceneObject& props, UsePotion& potions) {
    SceneObject& object = props.AddChild("Animal Poof");
    ParticleSystem& poof = AddPoof(object, 0.3f);
    ReactiveAudio& sound = AddEmitter(object.AddChild("Sound"), "Potions");
    // One poof serves every animal: it is moved to the one just dosed and scaled to match before
    // it plays, so a new dose takes it away from the last animal.
    potions.OnAnimalDosed.Wire(poof, [&poof, &sound](const Item& item, kitty_AI& animal) {
        poof.Owner().SetPosition(animal.Owner().LocalToWorld(kUp * 0.3f));
        poof.Owner().SetLocalScale(animal.Owner().WorldScale());
        poof.Play();
        // Goes by the size class at the moment of the event: `kBig` gives "Grow" and any other
        // class "Shrink". Potions other than the size one play "Magic".
        const char* resized = animal.sizeClass == kitty_AI::kBig ? "Grow" : "Shrink";
        sound.PlayRandom(item.itemID == potion_id::kAnimalSize ? resized : "Magic");
    });
}

void AddAnimalLooks(SceneObject& props, UsePotion& potions, char_controller& player) {
    potions.purpleMaterial = Material::Create("royal_flower");
    potions.dreamerMaterial = Material::Create("dreamer");
    // Holds a name and a builder function rather than a finished object, unlike the griffin, which
    // is spawned here once and kept hidden.
    potions.dreamerParticles = {"Dream Stars", BuildDreamStars};
    potions.griffin = SpawnModel(props, "animals/griffin");
    potions.griffin->SetActive(false);
    potions.floatMuscles = FloatingMuscles();
    potions.floatTarget = props.AddChild("Float Target");
    auto& target = potions.floatTarget->Add<FloatTarget>();
    target.player = player;
    target.potions = potions;
    AddAnimalPoof(props, potions);
}

}  // namespace

// Sets defaults that callers then override, so their own settings must come after this call.
ParticleSystem& AddSpecks(SceneObject& object, ParticleSprite sprite) {
    auto& specks = object.Add<ParticleSystem>();
    specks.material = ParticleMaterial(sprite);
    specks.playOnEnable = false;
    specks.startSize = {0.07f, 0.15f};
    specks.startSpeed = {0.1f, 0.4f};
    // Size as a share of the starting size over the life: a speck of 0.1 begins at 0.03, is full
    // at a fifth of its life, 0.09 at three fifths, and gone at the end.
    specks.sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {0.6f, 0.9f}, {1, 0}};
    // Rings keep the particle system's own palette.
    if (sprite != ParticleSprite::Ring) specks.palette = Pastels();
    return specks;
}

void AddPotions(World& world) {
    char_controller& player = *world.hub.m_Player;
    auto& potions = player.Owner().Add<UsePotion>();
    potions.timeDateManager = world.hub.m_TimeDate;
    potions.newPostProcess = world.hub.m_PostProcess;
    potions.rainCloud = world.scene.Require("Pet Cloud").Require<RainCloud>();
    potions.footsteps = player.Owner().Require<Footsteps>();
    // The rain potion needs a region before the first step has been taken.
    potions.footsteps->terrain = world.scene.Require<TerrainCollider>();
    potions.broomStick = world.scene.Require("Broomstick");
    AddPlayerLooks(potions, player);
    AddAnimalLooks(world.scene.Add("Potion Props"), potions, player);

    // One builder serves all potions; the bottles differ by the item's model, and what a potion
    // does is left to `ApplyPotion`.
    ItemDatabase().SetBuilder(ItemType::Potion, BuildBottle);
    world.hub.m_Inventory->OnUsePotion.Wire(potions, &UsePotion::use);
    player.Owner().Require<TinyPlayer>().OnResized.Wire(
        potions, [&potions](bool tiny) { tiny ? potions.HideFloaty() : potions.UnhideFloaty(); });

    auto& rescue = player.Owner().Add<BackToLand>();
    rescue.player = player;
    rescue.potion = potions;
    rescue.underLand = UnderTheLand;
}

}  // namespace mirelo
