/*
 * Keeps a vessel's fill and colour, shows them through its own material copy, and takes in
 * particle streams. `OnFrame` places the surface from the fill and the body's world bounds, then
 * turns recent movement into a leaning gravity direction for the shader. `OnParticleCollision`
 * accepts one hit a frame and passes it to the step, else to the hint, else adds plain litres;
 * colour and events follow. `fillAmountPercent` is the state they share: it mirrors progress when
 * there is a step or hint, and otherwise is litres over `volume`.
 */
#include "game/cooking/stations/liquid_container.h"

#include <algorithm>
#include <cmath>

#include "engine/render/meshes/mesh_renderer.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/stations/split_controller.h"

namespace mirelo {
namespace {

constexpr float kMinFillHeight = 0.1f;
constexpr float kMaxFillHeight = 0.99f;
constexpr float kTiltRise = 0.1f;
constexpr float kBrimfulLiftMetres = 0.1f;
constexpr float kPowderHeight = 0.15f;
constexpr float kPowderScroll = 50;
constexpr float kTurningWobble = 0.2f;
constexpr float kLitresPerCubicMetre = 1000;
constexpr float kUnitsPerSecond = 5;
constexpr float kWrongPerFrame = 0.05f;
constexpr float kBlackLuminance = 0.01f;

// Made once: while a fade draws the renderer with its own ghost of the copy, the copy keeps the colour and the level
// that the ghost follows. Made again, it came back blank, and a sauced pizza carried overhead was set down bare.
Material* OwnCopy(MeshRenderer& renderer, const MaterialPtr& original, MaterialPtr& copy) {
    // Vessels that share an original would otherwise tint one another. With no original and no
    // copy yet, the result is null, which callers test for.
    if (original && !copy) renderer.material = copy = original->Clone();
    return copy.get();
}

}  // namespace

// Starts the movement history afresh, so that a move made while disabled doesn't reach
// `UpdateWoble` as one great jolt.
void LiquidContainer::OnEnable() {
    lastPos = Owner().Position();
    lastUp = Owner().Up();
}

void LiquidContainer::OnFirstFrame() {
    if (step) step->AddLiquid(*this);
    if (liquidRender && !customVolume) volume = CalculateVolume();
    SetLiquidColor(liquidColor);
    SetFillAmountPercent(fillAmountPercent);
    SetOpen(isOpen);
}

void LiquidContainer::OnFrame() {
    // Reopens the vessel to one particle hit; this comes before the early return so that a vessel
    // without a renderer still takes streams.
    frameFilled = false;
    if (!liquidRender) return;
    UpdateSurfacePos();
    if (!customVolume) volume = CalculateVolume();
    UpdateWoble();
}

void LiquidContainer::SetFillAmountPercent(float value) {
    // Only the lower end is limited here. A value of 1 or more counts as brimful in
    // `SetSurfaceLevel`.
    fillAmountPercent = std::max(value, 0.0f);
    UpdateSurfacePos();
}

float LiquidContainer::MappedFillAmount() const {
    // Keeps a low fill visible and a high one just under the rim: 0.5 stands at 0.1 + 0.89 * 0.5 =
    // 0.545 of the height.
    return LerpUnclamped(kMinFillHeight, kMaxFillHeight, fillAmountPercent);
}

void LiquidContainer::SetOpen(bool open) {
    isOpen = open;
    if (cap) cap->SetActive(!open);
}

void LiquidContainer::SetLiquidColor(Color color) {
    liquidColor = color;
    // The colour is recorded above even when there is no material to show it.
    if (Material* material = MaterialInstance()) material->SetMainColor(color);
}

Material* LiquidContainer::MaterialInstance() {
    return liquidRender && Enabled() ? OwnCopy(*liquidRender, liquidMaterial, materialInstance) : nullptr;
}

Material* LiquidContainer::MaterialInstancePowder() {
    return powderRender ? OwnCopy(*powderRender, powderMaterial, materialInstancePowder) : nullptr;
}

const Mesh* LiquidContainer::LiquidMesh() const {
    return liquidRender ? liquidRender->mesh.get() : nullptr;
}

SplitController* LiquidContainer::GetSplitController() const {
    return Owner().Get<SplitController>();
}

// The surface

float LiquidContainer::CalculateVolume() const {
    // Measures the mesh's bounding box, not its shape: 0.2 by 0.1 by 0.2 metres gives 4 litres.
    // Without a mesh the volume is 0, which `SetFillAmount` treats as empty.
    const Mesh* mesh = LiquidMesh();
    const Vec3 size = mesh ? mesh->bounds.Size() * Owner().WorldScale() : Vec3(0);
    return size.x * size.y * size.z * kLitresPerCubicMetre;
}

Vec3 LiquidContainer::CalculateWoldSurfaceLevel() const {
    const Bounds bounds = liquidRender->WorldBounds();
    // 0 when upright or upside down, 1 when lying on its side. Lying down closes a tenth of the
    // gap to the top: 0.545 becomes 0.5905.
    const float tilt = 1 - std::abs(Owner().Up().y);
    const float height = LerpUnclamped(MappedFillAmount(), 1, tilt * kTiltRise);
    return {bounds.Center().x, LerpUnclamped(bounds.min.y, bounds.max.y, height), bounds.Center().z};
}

LocalPlane LiquidContainer::GenerateSurfacePlane() const {
    return {Normalized(-gravityDirection), surfaceLevel.y - Owner().Position().y};
}

void LiquidContainer::UpdateSurfacePos() {
    if (!liquidRender) return;
    liquidRender->SetEnabled(fillAmountPercent > 0);
    if (fillAmountPercent > 0) SetSurfaceLevel(CalculateWoldSurfaceLevel());
}

void LiquidContainer::SetSurfaceLevel(Vec3 level) {
    surfaceLevel = level;
    Material* material = MaterialInstance();
    if (!material) return;
    // The mapped height stops at 0.99 of the body, so a full vessel is lifted for the shader
    // alone; `surfaceLevel` keeps the unlifted height.
    material->SetVector("_SurfaceLevel", level + kUp * (fillAmountPercent >= 1 ? kBrimfulLiftMetres : 0));
    if (!changeColor) material->SetMainColor(liquidColor);
    if (!powderRender) return;
    const float fill = Clamp01(fillAmountPercent);
    SceneObject& heap = powderRender->Owner();
    // The heap's local height is set outright, not added to, so repeated calls don't pile up: half
    // full gives 0.075, and overfilling stays at 0.15.
    heap.SetLocalPosition(Flat(heap.LocalPosition()) + kUp * fill * kPowderHeight);
    if (Material* powder = MaterialInstancePowder())
        powder->SetVector("_MainTex_ST", Vec4(1, 1, fill * kPowderScroll, 0));
}

void LiquidContainer::UpdateWoble() {
    const float seconds = Time::PhysicsStep();
    const Vec3 moved = Owner().Position() - std::exchange(lastPos, Owner().Position());
    const Vec3 turned = Owner().Up() - std::exchange(lastUp, Owner().Up());
    // Adds the movement as a speed, then lets the sum fade. With a step of 0.02 seconds, a move of
    // 0.01 metres adds 0.5, and each call keeps 98% of the total.
    wobbleAcm = Lerp(wobbleAcm + (moved + turned * kTurningWobble) / seconds, Vec3(0), seconds);

    // A closed vessel filled past 0.99 has no room to slosh, so its surface stays level.
    const bool packedTight = fillAmountPercent > kMaxFillHeight && !isOpen;
    const float swing = packedTight ? 0 : std::sin(Time::Now() * 2 * kPi) / inertness;
    // Only the sideways lean survives; the downward part is put back to exactly -1. The sine
    // swings the lean to and fro once a second, and a larger `inertness` makes it smaller.
    gravityDirection = Flat(Normalized(wobbleAcm * swing - kUp)) - kUp;
    if (Material* material = MaterialInstance()) material->SetVector("_GravityDirection", gravityDirection);
}

// Receiving a stream

void LiquidContainer::OnParticleCollision(ParticleSystem& system, std::span<const ParticleHit>) {
    // A stream can report many hits in a frame, and progress is counted by time, so only the first
    // may count.
    if (frameFilled || !particleCollision || !Enabled()) return;
    const auto* source = system.Owner().GetInParents<LiquidContainer>();
    const SplitController* spout = source ? source->GetSplitController() : nullptr;
    if (!spout || spout->useRay) return;
    frameFilled = true;
    // The step takes precedence: while it is inactive the stream is refused, even if the hint is
    // active.
    if (step ? !step->active : substep && !substep->active) return;

    // Kept because the pour overwrites the fill, and the colour mixing below needs both values.
    const float before = fillAmountPercent;
    if (step) {
        PourIntoStep(source->sourceIngredient);
    } else if (substep) {
        PourIntoHint(source->sourceIngredient);
    } else {
        SetFillAmount(FillAmount() + fillPerParticle);
    }
    const bool nearlyEmpty = (!step && substep ? before : fillAmountPercent) < SplitController::kNearlyEmpty;
    if (forceChangeColor)
        SetLiquidColor(MixColor(*source, source->liquidColor, nearlyEmpty ? 1 : spout->FlowInto(*source)));
    else if (mixByVolume)
        SetLiquidColor(MixByVolume(source->liquidColor, before, fillAmountPercent));
    // Raised after fill, progress and colour are updated, so listeners see the result of this hit.
    OnCollect.Raise(source->sourceIngredient);
    CollectEvents(*source);
}

void LiquidContainer::PourIntoStep(Ingredients poured) {
    // Counted before the loop, so the progress calls can't alter how many rounds it runs. Each
    // matching hint earns one call.
    const std::size_t wanting = step->HintsOf(poured).size();
    for (std::size_t count = 0; count < wanting; ++count)
        step->UpdateProgressPour(poured, kUnitsPerSecond * Time::Delta());
    if (wanting == 0 && wrongPenalty) step->AddWrongIngredient(poured, kWrongPerFrame);
    step->CheckProgress();
    // Read after `CheckProgress`, so the level shows the step's progress and not the litres
    // poured.
    SetFillAmountPercent(step->totalProgress);
}

void LiquidContainer::PourIntoHint(Ingredients poured) {
    if (substep->ingredient == poured) {
        substep->UpdateProgressPour(kUnitsPerSecond * Time::Delta());
        substep->step->CheckProgress();
    } else if (wrongPenalty) {
        // A flat amount for each accepted hit, unlike right pours, which scale with the frame
        // time. The hint must have its step set.
        substep->step->AddWrongIngredient(poured, kWrongPerFrame);
    }
    SetFillAmountPercent(substep->progress);
}

Color LiquidContainer::MixColor(const LiquidContainer& source, Color color, float t) {
    // Adding black would change nothing, so a stream this dark subtracts from all four channels
    // instead: with `t` 1 and a mixing speed of 0.1, each loses 0.1.
    const bool black = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b < kBlackLuminance;
    const Vec4 mixed =
        liquidColor.Rgba() + (black ? Vec4(-1) : color.Rgba()) * t * source.GetSplitController()->mixingSpeed;
    return liquidColor = {mixed.x, mixed.y, mixed.z, mixed.w};
}

Color LiquidContainer::MixByVolume(Color poured, float fillBefore, float fillAfter) {
    // Keeps the colour when nothing was added, as in a full vessel, and so also rules out dividing
    // by zero.
    if (fillAfter <= fillBefore) return liquidColor;
    // Rising from 0.2 to 0.25 gives the pour a share of 0.05 / 0.25 = 0.2; an empty vessel takes
    // the poured colour whole.
    return liquidColor = Lerp(liquidColor, poured, (fillAfter - fillBefore) / fillAfter);
}

void LiquidContainer::CollectEvents(const LiquidContainer& source) {
    const auto* piece = source.Owner().Get<IngredientObject>();
    if (piece && piece->pourType == PourType::Powder) OnCollectPowder.Raise();
    if (piece && piece->pourType == PourType::Liquid) OnCollectLiquid.Raise();
}

void EndlessContainer::OnFrame() {
    // Refilled each frame, so whatever a pour drains is made good; it needs a `LiquidContainer` on
    // the same object.
    if (active) Owner().Require<LiquidContainer>().SetFillAmountPercent(1);
}

}  // namespace mirelo
