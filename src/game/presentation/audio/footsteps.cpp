/*
 * On each late frame, compares every foot's height with two thresholds and plays a ground sound
 * when a raised foot comes down. Step probes the ground under the body, then plays one clip for
 * each terrain layer painted there, or a single clip chosen by the tag of the object hit.
 * OnFirstFrame has to run first, as it fills the list of feet and gives each its audio source.
 */
#include "game/presentation/audio/footsteps.h"

#include "engine/assets/terrain_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/kitty_ai.h"
#include "game/presentation/audio/audio_manager.h"

namespace mirelo {
namespace {

// The ray starts 0.1 above the body's origin and is 0.2 long, so it finds ground down to 0.1 below
// the origin.
constexpr float kProbeRiseMetres = 0.1f;
constexpr float kProbeLengthMetres = 0.2f;
constexpr AudioOutput kFootOutput{
    .spatialBlend = 1, .rolloff = Rolloff::Custom, .maxDistance = 15, .spread = 30, .dopplerLevel = 0.1f};

}  // namespace

void Footsteps::OnFirstFrame() {
    // The back right foot alone decides this; when it is set, the back left one must be too, since
    // the loop below uses both.
    fourLegged = backRight.foot;
    feets = {&frontRight, &frontLeft};
    if (fourLegged) feets.insert(feets.end(), {&backRight, &backLeft});
    backRight.back = backLeft.back = true;
    for (Foot* foot : feets) {
        foot->audio = foot->foot->Add<AudioSource>();
        foot->audio->output = kFootOutput;
    }
    if (!animal) animal = Owner().Get<kitty_AI>();
    isAnimal = animal;
    if (!isAnimal) stepType = StepType::human;
    // Comes last because it writes to the audio sources made above and reads isAnimal and
    // stepType.
    ChooseMixer();
}

void Footsteps::OnLateFrame() {
    if (animal) FollowAnimalSize();
    for (Foot* foot : feets) {
        foot->height = Owner().WorldToLocal(foot->foot->Position()).y;
        // Between the two heights `up` keeps its value, so jitter adds no steps: with the
        // defaults, 0.16, 0.10, 0.04, 0.10 gives one step, at 0.04.
        if (foot->up && foot->height < (foot->back ? backDown : frontDown)) {
            foot->up = false;
            Step(*foot);
        } else if (foot->height > (foot->back ? backUp : frontUp)) {
            foot->up = true;
        }
    }
}

void Footsteps::FollowAnimalSize() {
    const StepType before = stepType;
    if (animal->sizeClass == kitty_AI::kSmall) stepType = StepType::smallAnimal;
    if (animal->sizeClass == kitty_AI::kBig) stepType = StepType::bigAnimal;
    if (stepType != before) ChooseMixer();
}

void Footsteps::ChooseMixer() {
    const bool big = isAnimal && stepType != StepType::smallAnimal;
    for (Foot* foot : feets) foot->audio->output.group = big ? mixerGroupBig : mixerGroup;
}

void Footsteps::Step(const Foot& foot) {
    ProbeGround();
    if (!grounded) return;
    // Terrain without a TerrainAudio plays nothing, as the other branch is for objects only; the
    // event is still raised.
    if (isTerrain && terrainAudio) {
        ReadTerrainLayers();
        for (int layer = 0; layer < std::ssize(textureValues); ++layer) {
            const float weight = textureValues[layer];
            if (weight > 0) foot.audio->PlayOneShot(terrainAudio->RandomClip(layer, stepType), weight);
        }
    } else if (AudioManager* director = AudioManager::AM(); !isTerrain && director && director->objectClips) {
        foot.audio->PlayOneShot(director->objectClips->RandomClip(surfaceType, stepType));
    }
    if (stepEvents) OnStep.Raise(*foot.foot);
}

void Footsteps::ProbeGround() {
    const QueryFilter notOwnBody(kDefaultQueryLayers, false, Owner().GetInParents<Rigidbody>());
    const auto hit =
        Use<Physics>().Raycast(Owner().Position() + kUp * kProbeRiseMetres, -kUp, kProbeLengthMetres, notOwnBody);
    // After a miss the surface fields keep their old values, so Step must check this flag before
    // it uses them.
    grounded = hit.has_value();
    if (!hit) return;
    auto* hitTerrain = dynamic_cast<TerrainCollider*>(hit->collider);
    isTerrain = hitTerrain;
    if (!isTerrain) return NoteGround(*hit->collider);
    terrain = hitTerrain;
    terrainAudio = hitTerrain->Owner().Get<TerrainAudio>();
}

void Footsteps::NoteGround(Collider& collider) {
    currentCollider = collider;
    currentTag = collider.Owner().tag;
    // A tag outside these two groups leaves the surface of the earlier step in place.
    if (currentTag == kUntagged || currentTag == "Wood" || currentTag == "Furniture") {
        surfaceType = ObjectClips::SurfaceType::wood;
    } else if (currentTag == "Concrete" || currentTag == "Stone") {
        surfaceType = ObjectClips::SurfaceType::concrete;
    }
}

void Footsteps::ReadTerrainLayers() {
    const TerrainData& ground = *terrain->terrain;
    const Vec3 offset = Owner().Position() - ground.origin;
    textureValues.clear();
    for (const Image& map : ground.layerMaps) {
        // At 25 m into a terrain 100 m wide, a map 512 pixels wide is read at 25 / 100 * 512 =
        // pixel 128.
        posX = static_cast<int>(offset.x / ground.size.x * map.width);
        posZ = static_cast<int>(offset.z / ground.size.z * map.height);
        const Vec4 weights = map.Pixel(posX, posZ).Rgba();
        // Channel i of map m lands at index m * kLayersPerMap + i, which is the layer number that
        // TerrainAudio looks up.
        for (int i = 0; i < kLayersPerMap; ++i) textureValues.push_back(weights[i]);
    }
}

}  // namespace mirelo
