#include <span>

#include "game/animals/kitty_ai.h"
#include "game/player/camera/see_through_shapes.h"

namespace mirelo {

using namespace see_through;

bool SeeThrough::Offered(const Figure& one) const {
    const SceneObject* offered = offeredTalk ? offeredTalk() : nullptr;
    return offered && one.object && offered->IsWithin(*one.object);
}

// A body is about as broad as the box around it as it stands now, so that box stands for it; hair and a hat stand above
// the collider. Whoever she is talking to, or is about to, stays in sight.
void SeeThrough::FindWhoHidesThePlayer(Vec3 eye) {
    const Vec3 feet = player->Position();
    Bounds looked = Bounds::Around(eye, Vec3(2 * kLookedAroundEyeMetres));
    looked.Include(feet);
    const std::optional<Vec3> face = FaceSheTalksTo();
    if (face) looked.Include(*face);
    const bool near = Distance(eye, feet) <= kFarthestEyeMetres;
    for (Figure& one : crowd) {
        one.hides = one.crowds = false;
        if (one.carried) {
            one.hides = LoadHidesHer(one, eye);
            continue;
        }
        if (!near || !one.body || !one.object->ActiveInHierarchy()) continue;
        const Bounds box = one.body->WorldBounds();
        MeasureReach(one, box);
        if (!box.Overlaps(looked) || TalksWithHer(one) || WithHer(one)) continue;
        Bounds body;
        for (const MeshRenderer* renderer : one.object->GetAllInChildren<MeshRenderer>())
            body.Include(renderer->WorldBounds());
        // The one she is about to talk to is the one she looks at: only standing right before her do they fade. One
        // who looms before the lens clears away whether or not they hide her, as a ghost so near is a pale figure
        // laid over her.
        one.offered = Offered(one);
        // Company at her side is part of the picture, not in its way: only right at the lens do they clear away.
        // Standing, as behind her at a stall, one between her and the lens covers her however near.
        const auto meets = [&](Vec3 seen) { return SegmentMeetsBox(eye, seen, body); };
        const bool hidesFace = face && HidesTheFace(body, eye, *face);
        if (BesideHer(box, eye) && !CoversHerStanding(box, eye, meets) && !hidesFace) continue;
        const bool looms = LoomsBeforeHer(body, eye);
        one.hides = !looms && (hidesFace || (one.offered ? RightBeforeHer(meets) : AnySightLine(eye, meets)));
        if (one.hides) one.hidUntil = Time::RealNow() + lingerSeconds;
        if (looms) one.hidUntil = 0;
        one.crowds = !one.hides && (CrowdsTheLens(body, eye) || (!one.offered && CutOffBeforeHer(body, eye)));
        if (one.crowds) one.crowdedUntil = Time::RealNow() + lingerSeconds;
    }
}

// Within a step of her and no nearer the lens than the seat next to hers, whichever way the camera looks: seen along
// the bench, a ghost of the one beside her would be laid over her as if she sat in them.
bool SeeThrough::BesideHer(const Bounds& body, Vec3 eye) const {
    const Vec3 fromHer = Flat(body.Center() - player->Position()), toLens = Flat(eye - player->Position());
    const float lensMetres = Length(toLens);
    const float nearer = lensMetres > 0 ? Dot(fromHer, toLens) / lensMetres : 0;
    const auto* her = player->Get<char_controller>();
    const float nearest = her && her->sitting ? seatAlongNearerMetres : besideNearerMetres;
    return Length(fromHer) <= besideHerMetres * HerSize() && nearer <= nearest * HerSize();
}

void SeeThrough::MeasureReach(Figure& one, const Bounds& body) {
    const Vec3 from = one.body->Owner().Position();
    one.bodyReach = Length(glm::max(glm::abs(body.min - from), glm::abs(body.max - from)));
}

// A talk's view holds while someone walks through it: they fade where they would hide the face of whom she talks to.
std::optional<Vec3> SeeThrough::FaceSheTalksTo() const {
    const auto talking = std::ranges::find_if(crowd, [](const Figure& one) { return TalksWithHer(one); });
    if (talking == crowd.end()) return {};
    if (const SceneObject* head = talking->object->Find("Head")) return head->Position();
    // A walker drawn without a skeleton has no head to find: his face is near the top of his body.
    if (!talking->body) return {};
    const Bounds body = talking->body->WorldBounds();
    return Vec3(body.Center().x, body.max.y - kHalfHeadMetres, body.Center().z);
}

// Widened, as the looks come round only every few frames: one walking into the sight fades before he covers the face.
bool SeeThrough::HidesTheFace(const Bounds& body, Vec3 eye, Vec3 face) {
    const Vec3 widen{kComingIntoSightMetres, 0, kComingIntoSightMetres};
    return SegmentMeetsBox(eye, face, {body.min - widen, body.max + widen});
}

bool SeeThrough::TalksWithHer(const Figure& one) {
    const SceneObject* talking = Dialogue().IsConversationActive() ? Dialogue().Conversant() : nullptr;
    return talking && one.object && talking->IsWithin(*one.object);
}

// An animal that she holds, wears on her head or rides is drawn as the rest of her is, however much of her it covers:
// only lifted overhead, as a load, does it fade while it hides her from above. A mount faded under her would leave her
// sitting on air, and so would one that rides on its head with her.
bool SeeThrough::WithHer(const Figure& one) const {
    const auto* her = player ? player->Get<char_controller>() : nullptr;
    if (!her || !one.object || one.carried) return false;
    const auto within = [&](const SceneObject* held) { return held && held->IsWithin(*one.object); };
    const kitty_AI* mount = her->mountKitty.Get();
    const bool ridden = mount && one.object->IsWithin(mount->Owner());
    return ridden || within(her->m_Holding.Get()) || within(her->m_Stored_1.Get());
}

// The looks come round only now and then, and a faded figure lingers and comes back by degrees: the one she talks to,
// or the animal she has just picked up, is seen whole from that very frame instead.
void SeeThrough::ShowWhoIsWithHer() {
    for (Figure& one : crowd) {
        if (!TalksWithHer(one) && !WithHer(one)) continue;
        one.hides = one.crowds = one.atLens = false;
        one.hidUntil = one.crowdedUntil = 0;
        one.opacity = one.ink = 1;
    }
}

// A load thrown or carried overhead, or a dish such as a tray or a pizza held before her in both arms, which seen from
// behind and above hides her middle; an animal in her arms is drawn with her, and a watering can poured from overhead
// hides little of her.
SceneObject* SeeThrough::LoadSheCarries() const {
    const auto* holder = player ? player->Get<char_controller>() : nullptr;
    if (!holder || !holder->pickupObj || holder->pickupObj->pour) return nullptr;
    if (!holder->holdingOverhead && !holder->HoldsFrontPickup()) return nullptr;
    return holder->m_Holding.Get();
}

// A load set down, thrown or swapped for another is drawn as before at once, not left a ghost on the counter.
void SeeThrough::FollowTheLoad() {
    SceneObject* load = LoadSheCarries();
    const auto held = std::ranges::find(crowd, true, &Figure::carried);
    if (held != crowd.end() && held->object == load) return;
    if (held != crowd.end()) {
        GiveBack(*held);
        crowd.erase(held);
    }
    if (load) crowd.emplace_back(Figure{load}).carried = true;
}

// Both her knees and her middle are hidden, as by a broad pizza seen from above, her head being under it anyway; or,
// for a dish in her arms, her middle and her chest.
bool SeeThrough::LoadHidesHer(const Figure& load, Vec3 eye) const {
    const auto* holder = player->Get<char_controller>();
    if (!load.object || !holder || !holder->playerCapsule) return false;
    Bounds drawn;
    for (const MeshRenderer* renderer : load.object->GetAllInChildren<MeshRenderer>())
        drawn.Include(renderer->WorldBounds());
    if (drawn.Empty()) return false;
    const Bounds body = holder->playerCapsule->WorldBounds();
    const std::span<const float> sighted = holder->holdingOverhead ? std::span<const float>(kLoadSightedShares)
                                                                   : std::span<const float>(kArmsLoadSightedShares);
    return std::ranges::all_of(sighted, [&](float share) {
        const Vec3 seen(body.Center().x, Lerp(body.min.y, body.max.y, share), body.Center().z);
        return SegmentMeetsBox(eye, seen, drawn);
    });
}

void SeeThrough::GiveBack(Figure& one) {
    for (Look& look : one.looks)
        if (look.renderer && look.renderer->material == look.faded) look.renderer->material = look.solid;
    one.looks.clear();
}

// One who only crowds the view clears away, as scenery does; a ghost of them would be a pale band.
float SeeThrough::GoalOf(const Figure& one) const {
    if (one.carried) return one.hides ? loadOpacity : 1;
    const float now = Time::RealNow();
    return one.atLens ? 0 : now < one.hidUntil ? leastOpacity : now < one.crowdedUntil ? 0 : 1;
}

// She is never faded with a figure, though she sits on it as a rider does, nor is a renderer that only casts a shadow.
// What she carries, such as a load overhead, is below her, and fades by itself.
bool SeeThrough::TakesTheFade(const Figure& one, const MeshRenderer& renderer) const {
    const bool hers = player && renderer.Owner().IsWithin(*player) && !one.object->IsWithin(*player);
    return renderer.material && renderer.shadows != ShadowCasting::ShadowsOnly && !hers;
}

// A figure's own renderers are drawn faded in place, and given back their materials once solid again; one that has
// since been given another material, such as a villager's by a potion, keeps that.
void SeeThrough::FadeFigures() {
    for (Figure& one : crowd) Fade(one);
}

void SeeThrough::Fade(Figure& one) {
    const float goal = GoalOf(one);
    if (one.looks.empty()) {
        if (goal >= 1 || !one.object) return;
        for (MeshRenderer* renderer : one.object->GetAllInChildren<MeshRenderer>())
            if (TakesTheFade(one, *renderer))
                one.looks.push_back(Look{renderer, renderer->material, renderer->material->Clone()});
    }
    const float seconds = one.atLens ? clearSeconds : fadeSeconds;
    one.opacity = MoveTowards(one.opacity, goal, Step(seconds));
    const bool solidAgain = one.opacity >= 1 && goal >= 1;
    one.ink = solidAgain ? MoveTowards(one.ink, 1, Step(inkSeconds)) : 0;
    const bool done = one.ink >= 1;
    // Faded whole: her skin does not show through her clothes, nor her head through her hair.
    const std::uint32_t group = one.object ? one.object->Id().slot + 1 : 0;
    for (Look& look : one.looks) {
        if (!look.renderer) continue;
        if (look.renderer->material != look.faded) look.solid = look.renderer->material;
        Tint(*look.faded, *look.solid, one.opacity, solidAgain, one.ink);
        look.faded->state.depthGroup = group;
        look.renderer->material = done ? look.solid : look.faded;
    }
    if (done) one.looks.clear();
}

// The string sags little, and its pennants fill the box around it. It is looked at every frame, and the camera is
// seldom near it, so the box around it all is measured again only once it has moved.
bool SeeThrough::DrawnWithin(Figure& bunting, Vec3 eye, float reach) {
    if (!bunting.object->ActiveInHierarchy()) return false;
    const auto within = [&](const Bounds& box) { return SqrLength(box.ClosestPoint(eye) - eye) < reach * reach; };
    if (bunting.object->PoseVersion() != bunting.measuredPose || bunting.around.Empty()) {
        bunting.measuredPose = bunting.object->PoseVersion();
        bunting.around = {};
        for (const MeshRenderer* renderer : bunting.drawn)
            if (renderer) bunting.around.Include(renderer->WorldBounds());
    }
    if (!within(bunting.around)) return false;
    return std::ranges::any_of(bunting.drawn, [&](const MeshRenderer* renderer) {
        return renderer && renderer->Owner().ActiveInHierarchy() && renderer->shadows != ShadowCasting::ShadowsOnly &&
               within(renderer->WorldBounds());
    });
}

}  // namespace mirelo
