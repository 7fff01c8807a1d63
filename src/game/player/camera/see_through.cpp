#include "game/player/camera/see_through.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {
namespace {

constexpr int kFramesBetweenLooks = 6;
constexpr float kSightedHeights[] = {0.6f, 1.25f};  // metres: the waist and the face
constexpr float kFootingMetres = 0.3f;
constexpr float kJumpMetres = 2;
constexpr float kFarthestEyeMetres = 12;

bool Crosses(const MeshRenderer& renderer, Vec3 from, Vec3 to) {
    const Vec3 start = renderer.Owner().WorldToLocal(from), end = renderer.Owner().WorldToLocal(to);
    const auto& points = renderer.mesh->positions;
    const auto& indices = renderer.mesh->indices;
    for (std::size_t i = 0; i < indices.size(); i += 3)
        if (SegmentCrossesTriangle(start, end, points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]))
            return true;
    return false;
}

// A surface lies on its collider, or near it, and the camera rests a little way off.
constexpr float kColliderSlackMetres = 0.15f;

Bounds AroundCollider(const Collider& collider) {
    Bounds box = collider.WorldBounds();
    box.min -= kColliderSlackMetres;
    box.max += kColliderSlackMetres;
    return box;
}

bool InAny(const std::vector<Bounds>& boxes, Vec3 point) {
    return std::ranges::any_of(boxes, [point](const Bounds& box) { return box.Contains(point); });
}

/// Whether the surface comes within `reach` of a point anywhere that `held` does not hold it.
template <class Held>
bool Reaches(const MeshRenderer& renderer, Vec3 point, float reach, const Held& held) {
    const SceneObject& object = renderer.Owner();
    const Vec3 scale = object.WorldScale();
    const float localReach = reach / std::min({scale.x, scale.y, scale.z});
    const Vec3 local = object.WorldToLocal(point);
    const auto& points = renderer.mesh->positions;
    const auto& indices = renderer.mesh->indices;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 nearest =
            ClosestPointOnTriangle(local, points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
        if (SqrLength(nearest - local) < localReach * localReach && !held(object.LocalToWorld(nearest))) return true;
    }
    return false;
}

}  // namespace

bool SeeThrough::Standing::HoldsTheCamera(Vec3 point) const {
    return InAny(stoppers, point) && !InAny(slim, point);
}

void SeeThrough::OnFirstFrame() {
    for (SceneObject* thing : scenery) {
        Standing& found = standing.emplace_back();
        for (MeshRenderer* part : thing->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            found.parts.emplace_back(part);
            found.bounds.Include(part->WorldBounds());
        }
        for (const Collider* collider : thing->GetAllInChildren<Collider>(Inactive::Include)) {
            if (collider->isTrigger) continue;
            const bool stops = MaskHas(cameraStoppers, collider->Owner().layer);
            (stops ? found.stoppers : found.slim).push_back(AroundCollider(*collider));
        }
    }
}

void SeeThrough::OnLateFrame() {
    if (const Camera* camera = Camera::Main()) {
        const Vec3 eye = camera->Owner().Position();
        if (Time::Frame() % kFramesBetweenLooks == 0) FindWhatHidesThePlayer(eye);
        // The camera can swing into something within a few frames, so this is looked at in every one.
        FindWhatIsAtTheLens(eye);
    }
    for (Veil& veil : veils) Fade(veil);
    std::erase_if(veils, [](const Veil& veil) { return !veil.faded; });
}

void SeeThrough::FindWhatHidesThePlayer(Vec3 eye) {
    for (Veil& veil : veils) veil.hides = false;
    const Vec3 feet = player->Position();
    if (Distance(eye, feet) > kFarthestEyeMetres) return;
    Bounds between;
    for (const Vec3& point : {eye, feet}) between.Include(point);
    for (const Standing& thing : standing) {
        if (!thing.bounds.Overlaps(between)) continue;
        for (MeshRenderer* part : thing.parts) {
            const Bounds bounds = part->WorldBounds();
            if (bounds.Size().y <= leastHidingHeight || !bounds.Overlaps(between)) continue;
            const auto hides = [&](float height) { return Crosses(*part, eye, feet + kUp * height); };
            if (std::ranges::any_of(kSightedHeights, hides) && !Underfoot(*part)) VeilOf(*part).hides = true;
        }
    }
}

// A lamp clears away whole, not just the head that the camera went into.
void SeeThrough::FindWhatIsAtTheLens(Vec3 eye) {
    for (Veil& veil : veils) veil.atLens = false;
    for (const Standing& thing : standing) {
        if (!AtLens(thing, eye)) continue;
        if (std::ranges::any_of(thing.parts, [this](MeshRenderer* part) { return Underfoot(*part); })) continue;
        for (MeshRenderer* part : thing.parts) VeilOf(*part).atLens = true;
    }
}

bool SeeThrough::AtLens(const Standing& thing, Vec3 eye) const {
    const auto near = [&](const Bounds& box) {
        return SqrLength(box.ClosestPoint(eye) - eye) < lensClearance * lensClearance;
    };
    const auto held = [&thing](Vec3 point) { return thing.HoldsTheCamera(point); };
    // A part's renderer may be off because it is veiled, so only its object's being there counts.
    return near(thing.bounds) && std::ranges::any_of(thing.parts, [&](MeshRenderer* part) {
               return part->Owner().ActiveInHierarchy() && near(part->WorldBounds()) &&
                      Reaches(*part, eye, lensClearance, held);
           });
}

// A bridge or a seat is no reason to leave the player standing on air.
bool SeeThrough::Underfoot(const MeshRenderer& part) const {
    const Vec3 feet = player->Position();
    return Crosses(part, feet + kUp * kFootingMetres, feet - kUp * kJumpMetres);
}

SeeThrough::Veil& SeeThrough::VeilOf(MeshRenderer& solid) {
    const auto found = std::ranges::find(veils, &solid, [](const Veil& veil) { return veil.solid.Get(); });
    if (found != veils.end()) return *found;
    auto& faded = solid.Owner().AddChild("Veil").Add<MeshRenderer>(solid.mesh, solid.material->Clone());
    faded.material->state.blend = Blend::Alpha;
    Veil& veil = veils.emplace_back(Veil{solid, faded, solid.shadows});
    ShowSolid(veil, false);
    return veil;
}

void SeeThrough::Fade(Veil& veil) const {
    const float goal = veil.atLens ? 0 : veil.hides ? leastOpacity : 1;
    veil.opacity = MoveTowards(veil.opacity, goal, Time::RealDelta() / (veil.atLens ? clearSeconds : fadeSeconds));
    veil.faded->SetEnabled(veil.opacity > 0);
    veil.faded->material->SetMainColor(veil.solid->material->MainColor().WithAlpha(veil.opacity));
    if (veil.opacity < 1 || goal < 1) return;
    ShowSolid(veil, true);
    Destroy(veil.faded->Owner());
    veil.faded = nullptr;
}

// A piece that casts a shadow goes on casting it; one that glows, such as a lamp's head, has none to keep.
void SeeThrough::ShowSolid(Veil& veil, bool shown) {
    if (veil.castWas == ShadowCasting::Off) return veil.solid->SetEnabled(shown);
    veil.solid->shadows = shown ? veil.castWas : ShadowCasting::ShadowsOnly;
}

}  // namespace mirelo
