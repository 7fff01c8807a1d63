#include "game/player/camera/see_through.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {
namespace {

constexpr int kFramesBetweenLooks = 6;
constexpr float kSightedHeights[] = {0.6f, 1.25f};  // metres: the waist and the face
constexpr float kFootingMetres = 0.3f;
constexpr float kJumpMetres = 2;
constexpr float kFarthestEyeMetres = 12;

bool CrossesTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    const float before = Dot(from - a, normal), after = Dot(to - a, normal);
    if (before * after >= 0) return false;
    const Vec3 point = Lerp(from, to, before / (before - after));
    const auto inside = [&](Vec3 start, Vec3 end) { return Dot(Cross(end - start, point - start), normal) >= 0; };
    return inside(a, b) && inside(b, c) && inside(c, a);
}

bool Crosses(const MeshRenderer& renderer, Vec3 from, Vec3 to) {
    const Vec3 start = renderer.Owner().WorldToLocal(from), end = renderer.Owner().WorldToLocal(to);
    const auto& points = renderer.mesh->positions;
    const auto& indices = renderer.mesh->indices;
    for (std::size_t i = 0; i < indices.size(); i += 3)
        if (CrossesTriangle(start, end, points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]))
            return true;
    return false;
}

}  // namespace

void SeeThrough::OnLateFrame() {
    if (const Camera* camera = Camera::Main(); camera && Time::Frame() % kFramesBetweenLooks == 0)
        FindWhatIsInTheWay(camera->Owner().Position());
    for (Veil& veil : veils) Fade(veil);
    std::erase_if(veils, [](const Veil& veil) { return veil.opacity == 1 && !veil.inTheWay; });
}

void SeeThrough::FindWhatIsInTheWay(Vec3 eye) {
    for (Veil& veil : veils) veil.inTheWay = false;
    const Vec3 feet = player->Position();
    if (Distance(eye, feet) > kFarthestEyeMetres) return;
    Bounds between;
    for (const Vec3& point : {eye, feet}) between.Include(point);
    for (MeshRenderer* piece : scenery) {
        const auto hides = [&](float height) { return Crosses(*piece, eye, feet + kUp * height); };
        if (!piece->WorldBounds().Overlaps(between) || std::ranges::none_of(kSightedHeights, hides)) continue;
        // A bridge's rail is no reason to leave the player standing on air.
        const bool underfoot = Crosses(*piece, feet + kUp * kFootingMetres, feet - kUp * kJumpMetres);
        if (!underfoot) VeilOf(*piece).inTheWay = true;
    }
}

SeeThrough::Veil& SeeThrough::VeilOf(MeshRenderer& solid) {
    const auto found = std::ranges::find(veils, &solid, [](const Veil& veil) { return veil.solid.Get(); });
    if (found != veils.end()) return *found;
    auto& faded = solid.Owner().AddChild("Veil").Add<MeshRenderer>(solid.mesh, solid.material->Clone());
    faded.material->state.blend = Blend::Alpha;
    solid.shadows = ShadowCasting::ShadowsOnly;
    return veils.emplace_back(Veil{solid, faded});
}

void SeeThrough::Fade(Veil& veil) const {
    veil.opacity = MoveTowards(veil.opacity, veil.inTheWay ? leastOpacity : 1, Time::RealDelta() / fadeSeconds);
    veil.faded->material->SetMainColor(veil.solid->material->MainColor().WithAlpha(veil.opacity));
    if (veil.opacity < 1 || veil.inTheWay) return;
    veil.solid->shadows = ShadowCasting::On;
    Destroy(veil.faded->Owner());
}

}  // namespace mirelo
