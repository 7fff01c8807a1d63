#include "play/driver/walking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/movement/third_person_character.h"
#include "game/shell/mirelo_global.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

constexpr float kDefaultReachMetres = 0.4f;
constexpr float kDefaultWalkSeconds = 60;
constexpr float kStoppingSeconds = 0.11f;
// Stood short of a tight goal time after time for this long, she closes in on it by short presses, as a player would:
// walked on, she may turn circles round it.
constexpr float kCirclingSeconds = 10;
constexpr float kTightMetres = 0.01f;  // a goal this tight; a looser one is met by stopping anywhere near
constexpr float kTapMetres = 0.3f;     // of her size, from the goal
constexpr int kTapFrames = 2;
constexpr int kMostTaps = 12;
constexpr float kTapPush = 0.55f;
constexpr float kCornerMetres = 0.35f;
constexpr float kSnagMetres = 0.5f;
constexpr int kFramesPerPlan = 20;
constexpr int kFramesPerProgressCheck = 45;
constexpr float kLeastProgressMetres = 0.12f;
constexpr float kCameraToleranceDegrees = 2;
constexpr float kFacingToleranceDegrees = 6;
constexpr float kAstrayDegrees = 10;  // how far her way may swing from the one steered before a player corrects

/// The way as the game reads it: keys split the circle into eight.
Vec2 WayPressed(Device device, Vec2 push) {
    constexpr float kKeyShare = 0.38f;
    const auto key = [](float axis) { return std::abs(axis) > kKeyShare ? Sign(axis) : 0.0f; };
    return device == Device::Keyboard ? Vec2(key(push.x), key(push.y)) : push;
}

/// The way last pressed, and the view's heading then, which the game keeps walking it against.
struct HeldWay {
    Vec2 way{};
    float viewYaw = 0;

    bool Holds(Device device, Vec2 push) const {
        constexpr float kLetGo = 0.2f, kSteadyDegrees = 12;
        const Vec2 now = WayPressed(device, push);
        return Length(way) >= kLetGo && Length(now) >= kLetGo && Angle(Vec3(now, 0), Vec3(way, 0)) <= kSteadyDegrees;
    }
};
HeldWay heldWay;

char_controller& Player() {
    return *MireloGlobal::player();
}
Vec3 Here() {
    return Player().Owner().Position();
}
float Size() {
    return Player().Owner().WorldScale().y;
}
/// Metres a second in the player's own size.
float Speed() {
    return Length(Flat(Player().rigidbody->velocity)) / Size();
}
SceneObject& View() {
    return MireloGlobal::cam()->Owner();
}
float ViewYaw() {
    return YawOf(View().Forward());
}
float ViewPitch() {
    return DeltaAngle(0, EulerAngles(View().Rotation()).x);
}

void Stand(Play& play) {
    play.Move({});
    play.RunFrames(2);
    play.RunUntil([] { return Speed() < 0.05f; }, 1);
}

using Route = std::vector<Vec3>;

/// The corners after `from`, ending at `to` itself.
Route RouteBetween(Vec3 from, Vec3 to) {
    Route route;
    if (!Player().tiny) route = Use<Navigation>().FindPath(from, to, kAllAreas, false).corners;
    if (!route.empty()) route.erase(route.begin());
    route.push_back(to);
    return route;
}

/// Its length from here; endless when it comes up against one of the snags.
float CostOf(const Route& route, const std::vector<Vec3>& snags) {
    float length = 0;
    Vec3 from = Flat(Here());
    for (const Vec3& corner : route) {
        const Vec3 leg = Flat(corner) - from;
        for (const Vec3& snag : snags) {
            const float along = std::min(Dot(Flat(snag) - from, Normalized(leg)), Length(leg));
            if (along > 0 && Distance(from + Normalized(leg) * along, Flat(snag)) < kSnagMetres) return kInfinity;
        }
        length += Length(leg);
        from += leg;
    }
    return length;
}

/// The navigation mesh knows nothing of people and loose things, so the way round a snag is tried for.
Route Plan(Vec3 goal, const std::vector<Vec3>& snags) {
    Route best = RouteBetween(Here(), goal);
    float least = CostOf(best, snags);
    for (float radius = 1; radius <= 8 && least == kInfinity; radius *= 2) {
        for (float heading = 0; heading < 360; heading += 30) {
            const auto via =
                Use<Navigation>().SamplePosition(snags.back() + AngleAxis(heading, kUp) * kForward * radius, 1);
            if (!via) continue;
            Route detour = RouteBetween(Here(), *via);
            for (const Vec3& corner : RouteBetween(*via, goal)) detour.push_back(corner);
            if (const float cost = CostOf(detour, snags); cost < least) least = cost, best = detour;
        }
    }
    return best;
}

/// Backs off to one side of whatever is in the way: further with each try, and to alternate sides.
void Sidestep(Play& play, Vec3 blockedWay, int tries) {
    Steer(play, AngleAxis(tries % 2 ? 100 : -100, kUp) * blockedWay);
    play.RunFrames(12 + 10 * std::min(tries, 5));
}

/// Works an axis until `error` is within the tolerance. `fullAt` is the error that takes the whole axis.
bool Aim(Play& play, const char* axis, const std::function<float()>& error, float tolerance, float fullAt) {
    constexpr float kLeastPush = 0.3f;  // past a stick's dead zone
    const auto aimed = [&] {
        const float off = error();
        const bool there = std::abs(off) <= tolerance;
        play.SetAxis(axis, there ? 0 : Sign(off) * Clamp(std::abs(off) / fullAt, kLeastPush, 1));
        return there;
    };
    const bool reached = play.RunUntil(aimed, 8);
    play.SetAxis(axis, 0);
    play.RunFrames(2);
    return reached;
}

void TiltCamera(Play& play, const Value& args) {
    const float down = MireloGlobal::cam()->invertY ? 1 : -1;
    const auto error = [&] { return (args[0].Float() - ViewPitch()) * down; };
    if (!Aim(play, InputAction::CameraVertical, error, kCameraToleranceDegrees, 20))
        throw std::runtime_error(fmt::format("the camera tilts no further than {:.0f}", ViewPitch()));
}

void ZoomCamera(Play& play, const Value& args) {
    const my_Cam& cam = *MireloGlobal::cam();
    const auto error = [&] { return cam.GetDistance() - args[0].Float(); };
    // In short pushes, a notch at a time.
    for (int pushes = 0; std::abs(error()) > cam.zoomSensitivity * 0.51f; ++pushes) {
        if (pushes == 200) throw std::runtime_error(fmt::format("the zoom sticks at {:.2f}", cam.GetDistance()));
        const float before = cam.GetDistance();
        play.SetAxis(InputAction::Zoom, Sign(error()));
        play.RunUntil([&] { return cam.GetDistance() != before; }, 0.5f);
        play.SetAxis(InputAction::Zoom, 0);
        play.RunFrames(2);
    }
    play.RunFrames(Time::kFramesPerSecond);
}

/// The nearest of the eight ways that keys steer, from the camera's view.
Vec3 NearestKeyWay(Vec3 direction) {
    constexpr float kKeyStepDegrees = 45;
    const Vec3 seen = AngleAxis(-ViewYaw(), kUp) * direction;
    const float yaw = std::round(Degrees(std::atan2(seen.x, seen.z)) / kKeyStepDegrees) * kKeyStepDegrees;
    return AngleAxis(ViewYaw() + yaw, kUp) * kForward;
}

// Keys give only eight ways, so the camera turns first, where it may. Where it cannot, as in a walk-in shop, which
// holds its view, she turns to the nearest way the keys give, as a player on keys would, rather than walking on after
// one that they cannot.
void Face(Play& play, const Value& args) {
    const auto way = [&] { return Normalized(Flat(PlaceOf(args[0]) - Here())); };
    const auto facing = [&] { return Angle(Player().Owner().Forward(), way()) < kFacingToleranceDegrees; };
    if (facing()) return;
    const bool keys = play.device == Device::Keyboard;
    if (keys && !MireloGlobal::cam()->freezeAngle) TurnCamera(play, YawOf(way()));
    const Vec3 keyWay = NearestKeyWay(way());
    const Vec3 first = keys && Angle(keyWay, way()) >= kFacingToleranceDegrees ? keyWay : way();
    play.RunUntil(
        [&] { return Steer(play, first * 0.6f), Angle(Player().Owner().Forward(), first) < kFacingToleranceDegrees; },
        2);
    Stand(play);
}

void WalkToPlace(Play& play, const Value& args) {
    const Ref<SceneObject> thing = args[0].IsText() || !args[0]["id"].IsNil() ? &RequireThing(args[0]) : nullptr;
    const auto goal = [&] { return thing ? thing->Position() : PlaceOf(args[0]); };
    WalkTo(play, goal, args[1].Float(kDefaultReachMetres * Size()), args[2].Float(kDefaultWalkSeconds));
}

void Approach(Play& play, const Value& args) {
    const Ref<SceneObject> thing = RequireThing(args[0]);
    const auto offered = [&] {
        const ContextPrompt& prompt = *Player().prompt;
        const SceneObject* target = prompt.ShownTarget() ? prompt.ShownTarget() : prompt.TalkOffer();
        return target && (target->IsWithin(*thing) || thing->IsWithin(*target));
    };
    for (int tries = 0; tries < 6 && !offered(); ++tries)
        WalkTo(
            play, [&] { return thing->Position(); }, 0, args[1].Float(kDefaultWalkSeconds), offered);
    // The grab button does nothing beside a passer-by.
    play.RunUntil([] { return !Player().prompt->ShownTarget() || !Player().inNPCTrigger; }, 10);
    if (!offered()) throw std::runtime_error("the prompt does not offer " + thing->name);
}

Value NameOf(const SceneObject* object) {
    return object ? Value(object->name) : Value();
}

/// Where the drawn throw arc ends, in the world, while it shows.
Value ArcEnd(const char_controller& player) {
    const SceneObject* arc = player.throwLine;
    if (!arc || !arc->ActiveInHierarchy()) return {};
    const std::vector<Vec3>& line = arc->Require<LineRenderer>().points;
    return line.empty() ? Value() : Value(arc->LocalToWorld(line.back()));
}

Value DescribePlayer(Play&, const Value&) {
    const char_controller& player = Player();
    return Value::Table({{"x", Here().x},
                         {"y", Here().y},
                         {"z", Here().z},
                         {"yaw", YawOf(player.Owner().Forward())},
                         {"speed", Length(Flat(player.rigidbody->velocity))},
                         {"state", player.m_Animator->CurrentState().name},
                         {"paused", player.paused},
                         {"tiny", player.tiny},
                         {"sitting", player.sitting},
                         {"grounded", player.thirp->m_IsGrounded},
                         {"swimming", player.thirp->swimming},
                         {"overhead", player.holdingOverhead},
                         {"pouring", player.pickupOverHead->pouring},
                         {"holding", NameOf(player.m_Holding)},
                         {"on_head", NameOf(player.m_Stored_1)},
                         {"target", NameOf(player.prompt->ShownTarget())},
                         {"talk", NameOf(player.prompt->TalkOffer())},
                         {"arc_end", ArcEnd(player)}});
}

/// The path of the solid thing that stands between the player and a corner of the camera's near plane, if any.
Value CameraWall() {
    constexpr float kTouchingMetres = 0.005f;
    const my_Cam& cam = *MireloGlobal::cam();
    const Vec3 head = Here() + cam.offset;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec3 seen = MoveTowards(cam.cam->ViewportRay(corner).origin, head, kTouchingMetres);
        if (const auto hit = Use<Physics>().Linecast(head, seen, layer::kCameraBlockers))
            return hit->collider->Owner().Path();
    }
    return {};
}

/// Metres from the lens down to the ground below it; below nought, the lens is under the ground.
float AboveGround() {
    constexpr float kHighOverMetres = 100;
    const Vec3 lens = View().Position();
    const auto ground =
        Use<Physics>().Raycast(lens + kUp * kHighOverMetres, -kUp, 2 * kHighOverMetres, MaskOf(layer::kTerrain));
    return ground ? lens.y - ground->point.y : kInfinity;
}

/// The player's feet and head are both in the picture, before the camera. Whether anything stands in between is
/// `CameraWall`.
bool FramesThePlayer() {
    const my_Cam& cam = *MireloGlobal::cam();
    return std::ranges::all_of(std::array{Here(), Here() + cam.offset}, [&](Vec3 point) {
        const Vec3 seen = cam.cam->WorldToViewport(point);
        return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    });
}

/// The share of the picture that a wall nearer than the player fills, by rays through a grid of its points: the
/// ground, roofs, what stands behind her and what she could see over, such as a crate, are no wall in the way of the
/// view.
float WalledShare() {
    constexpr int kColumns = 16, kRows = 9;
    constexpr float kSteepestWallNormalY = 0.5f;
    const my_Cam& cam = *MireloGlobal::cam();
    const Vec3 forward = View().Forward();
    const float herDepth = Dot(Here() + kUp * cam.offset.y - View().Position(), forward);
    int walled = 0;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const Ray ray = cam.cam->ViewportRay({(column + 0.5f) / kColumns, (row + 0.5f) / kRows});
            const float reach = herDepth / std::max(Dot(ray.direction, forward), 1e-3f);
            const auto hit = Use<Physics>().Raycast(ray.origin, ray.direction, reach, layer::kCameraBlockers);
            const bool wall = hit && std::abs(hit->normal.y) < kSteepestWallNormalY &&
                              hit->collider->WorldBounds().max.y > Here().y + cam.offset.y;
            if (wall) ++walled;
        }
    }
    return static_cast<float>(walled) / (kColumns * kRows);
}

/// How far ahead, along the middle of the picture, nothing is drawn: further than the usual near plane while an
/// oblique one stands out before the camera.
float DrawnFrom() {
    const Mat4 projection = MireloGlobal::cam()->cam->ProjectionMatrix();
    return -projection[3][2] / (projection[2][2] + 1);
}

using Triangle = std::array<Vec3, 3>;

bool Meet(const Triangle& one, const Triangle& other) {
    const auto edgeCrosses = [](const Triangle& edges, const Triangle& face) {
        for (int i = 0; i < 3; ++i)
            if (SegmentCrossesTriangle(edges[i], edges[(i + 1) % 3], face[0], face[1], face[2])) return true;
        return false;
    };
    return edgeCrosses(one, other) || edgeCrosses(other, one);
}

/// The path of a solid thing that the camera's near plane cuts open, if any.
Value CutOpen() {
    const Camera& camera = *MireloGlobal::cam()->cam;
    std::array<Vec3, 4> lens;
    Bounds around;
    for (int i = 0; const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        around.Include(lens[i++] = camera.ViewportRay(corner).origin);
    const std::array<Triangle, 2> halves{{{lens[0], lens[1], lens[2]}, {lens[0], lens[2], lens[3]}}};
    for (const MeshRenderer* renderer : FindComponents<MeshRenderer>()) {
        // People and animals move their own meshes; see-through things show what is behind them anyway.
        const bool solid = renderer->shadows != ShadowCasting::ShadowsOnly && renderer->material &&
                           renderer->material->state.blend == Blend::Opaque;
        if (dynamic_cast<const SkinnedMeshRenderer*>(renderer) || !renderer->ActiveAndEnabled() || !solid ||
            !renderer->mesh || !renderer->WorldBounds().Overlaps(around))
            continue;
        const Mat4 place = renderer->Owner().WorldMatrix();
        const auto& points = renderer->mesh->positions;
        const auto& indices = renderer->mesh->indices;
        const auto at = [&](std::size_t i) { return Vec3(place * Vec4(points[indices[i]], 1)); };
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Triangle triangle{at(i), at(i + 1), at(i + 2)};
            if (std::ranges::any_of(halves, [&](const Triangle& half) { return Meet(triangle, half); }))
                return renderer->Owner().Path();
        }
    }
    return {};
}

constexpr float kSightedHeights[] = {0.6f, 1.25f};  // metres: her waist and her face

/// The way from the camera to a point, as far as the renderer draws: a wall of a house that is cut open is drawn only
/// below the cut. None when that point is cut away.
std::optional<std::pair<Vec3, Vec3>> SightOf(const Renderer& renderer, Vec3 seen) {
    const Vec3 eye = View().Position();
    const float drawnBelow =
        renderer.properties.Find("_CutHeight") ? renderer.properties.GetFloat("_CutHeight") : kInfinity;
    if (seen.y >= drawnBelow) return {};
    if (eye.y <= drawnBelow) return std::pair{eye, seen};
    return std::pair{Lerp(seen, eye, (drawnBelow - seen.y) / (eye.y - seen.y)), seen};
}

bool DrawnSolid(const MeshRenderer& renderer) {
    return renderer.ActiveAndEnabled() && renderer.mesh && renderer.shadows != ShadowCasting::ShadowsOnly &&
           renderer.material && renderer.material->state.blend == Blend::Opaque;
}

bool Crosses(const MeshRenderer& renderer, Vec3 from, Vec3 to) {
    if (!SegmentMeetsBox(from, to, renderer.WorldBounds())) return false;
    const SceneObject& placed = renderer.Owner();
    const Vec3 start = placed.WorldToLocal(from), end = placed.WorldToLocal(to);
    const auto& points = renderer.mesh->positions;
    const auto& indices = renderer.mesh->indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (SegmentCrossesTriangle(start, end, points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]))
            return true;
    return false;
}

/// Who a skinned renderer belongs to: the nearest object above it with a body's collider.
const SceneObject& BodyOf(const SceneObject& drawn) {
    for (const SceneObject* above = &drawn; above; above = above->Parent())
        if (const Collider* body = above->Get<Collider>(); body && !body->isTrigger) return *above;
    return drawn;
}

/// Whether the mesh as it is posed now stands between `eye` and one of the points.
bool CrossesAsPosed(const SkinnedMeshRenderer& renderer, Vec3 eye, const std::vector<Vec3>& points) {
    const Mesh posed = renderer.Bake();
    const auto& at = posed.positions;
    const auto& indices = posed.indices;
    return std::ranges::any_of(points, [&](Vec3 point) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            if (SegmentCrossesTriangle(eye, point, at[indices[i]], at[indices[i + 1]], at[indices[i + 2]])) return true;
        return false;
    });
}

/// The path of a solid thing, other than `subject`, that hides one of the points from the camera, if any. People and
/// animals move their own meshes, so the box around all that one draws solid stands for them; but the player's meshes
/// are taken as posed, as her hair beside a speaker's face would fill such a box and hide it.
Value Hides(const SceneObject& subject, const std::vector<Vec3>& points) {
    const SceneObject& player = Player().Owner();
    const auto meets = [&](const Bounds& box) {
        return std::ranges::any_of(points, [&](Vec3 point) { return SegmentMeetsBox(View().Position(), point, box); });
    };
    std::map<const SceneObject*, Bounds> bodies;
    for (const MeshRenderer* renderer : FindComponents<MeshRenderer>()) {
        if (!DrawnSolid(*renderer) || renderer->Owner().IsWithin(subject)) continue;
        const bool skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        if (skinned && renderer->Owner().IsWithin(player)) {
            if (meets(renderer->WorldBounds()) &&
                CrossesAsPosed(static_cast<const SkinnedMeshRenderer&>(*renderer), View().Position(), points))
                return player.Path();
            continue;
        }
        if (skinned) {
            bodies[&BodyOf(renderer->Owner())].Include(renderer->WorldBounds());
            continue;
        }
        const bool hides = std::ranges::any_of(points, [&](Vec3 point) {
            const auto sight = SightOf(*renderer, point);
            return sight && Crosses(*renderer, sight->first, sight->second);
        });
        if (hides) return renderer->Owner().Path();
    }
    for (const auto& [body, box] : bodies)
        if (meets(box)) return body->Path();
    return {};
}

/// What hides the player's waist or her face; or, given someone, what hides their face, as the player's head may.
Value InTheWay(Play&, const Value& args) {
    if (args[0].IsNil()) {
        std::vector<Vec3> points;
        // Her waist and face in her own size, shrunk in the kitchen too.
        for (const float height : kSightedHeights) points.push_back(Here() + kUp * height * Size());
        return Hides(Player().Owner(), points);
    }
    const SceneObject* someone = FindThing(args[0]);
    if (!someone) throw std::runtime_error("no such thing to look for");
    // A thing such as a ware on show, by the middle of what it draws.
    if (args[1].Text("") == "middle") {
        Bounds drawn;
        for (const MeshRenderer* part : RequireThing(args[0]).GetAllInChildren<MeshRenderer>())
            drawn.Include(part->WorldBounds());
        if (drawn.Empty()) throw std::runtime_error(someone->Path() + " draws nothing to look for");
        return Hides(*someone, {drawn.Center()});
    }
    const SceneObject* head = someone->Find("Head");
    return Hides(*someone, {head ? head->Position() : someone->Position() + kUp * kSightedHeights[1]});
}

/// What the camera tells at once; `camera` in the script's library reads the rest from `CameraDetail` when asked.
/// What stands inside her body deeper than `margin` metres (0.05): each solid thing she would meet, by its path, as
/// a piece of furniture, a crate or someone passing through her. Her ankles are left out, for a rug or a doorstep.
Value InsideHer(Play&, const Value& args) {
    constexpr float kAnkleMetres = 0.15f;
    constexpr float kSpheresApartMetres = 0.1f;
    const float margin = args[0].Float(0.05f);
    const char_controller& her = Player();
    const CapsuleCollider& capsule = *her.playerCapsule;
    const float scale = her.Owner().WorldScale().y;
    const float radius = capsule.radius * scale, reach = radius - margin;
    const Vec3 feet = Here(), top = feet + kUp * (capsule.height * scale);
    const LayerMask meets = Use<Physics>().LayerCollisions(layer::kPlayer) & ~MaskOf(layer::kTerrain, layer::kRug);
    std::vector<Value> found;
    for (Vec3 middle = feet + kUp * (kAnkleMetres + reach); middle.y <= top.y - radius;
         middle += kUp * kSpheresApartMetres)
        for (const Collider* other :
             Use<Physics>().OverlapSphere(middle, reach, QueryFilter(meets, false, her.rigidbody))) {
            const SceneObject& owner = other->Owner();
            if (owner.IsWithin(her.Owner()) || (her.m_Holding && owner.IsWithin(*her.m_Holding)) ||
                (her.m_Stored_1 && owner.IsWithin(*her.m_Stored_1)))
                continue;
            if (std::ranges::none_of(found, [&](const Value& path) { return path.Text() == owner.Path(); }))
                found.emplace_back(owner.Path());
        }
    return found;
}

Value DescribeCamera(Play&, const Value&) {
    const my_Cam& cam = *MireloGlobal::cam();
    const Vec3 position = View().Position();
    return Value::Table({{"x", position.x},
                         {"y", position.y},
                         {"z", position.z},
                         {"yaw", ViewYaw()},
                         {"pitch", ViewPitch()},
                         {"zoom", cam.GetDistance()},
                         {"automatic", cam.updateShadersOnly},
                         {"frames_player", FramesThePlayer()},
                         {"drawn_from", DrawnFrom()},
                         {"fade", Use<Graphics>().globals.GetFloat("_Fade")},
                         {"held", Use<Graphics>().PictureHeld()}});
}

/// What the camera tells by casting rays or searching every mesh, one field at a time, as of the frame `taken`: most
/// reads want only the yaw, and these cost more than the rest of a frame.
Value CameraDetail(Play& play, const Value& args) {
    const std::string& field = args[0].Text();
    if (args[1].Int() != play.FramesRun())
        throw std::runtime_error("camera()." + field +
                                 " is read after frames ran since camera() was asked; ask it again");
    if (field == "clear") return CameraWall().IsNil();
    if (field == "wall") return CameraWall();
    if (field == "walled") return WalledShare();
    if (field == "above_ground") return AboveGround();
    if (field == "cut") return CutOpen();
    return {};
}

void TurnCameraTo(Play& play, const Value& args) {
    TurnCamera(play, args[0].Float());
}
void LookTowards(Play& play, const Value& args) {
    TurnCamera(play, YawOf(PlaceOf(args[0]) - Here()));
}
void SteerTowards(Play& play, const Value& args) {
    // A script's own steer is a press it means as made, held as long as it says.
    heldWay = {};
    Steer(play, Normalized(Flat(PlaceOf(args[0]) - Here())));
}

const Verbs kVerbs{
    {"walk_to", Doing<WalkToPlace>},
    {"approach", Doing<Approach>},
    {"steer_to", Doing<SteerTowards>},
    {"face", Doing<Face>},
    {"turn_camera", Doing<TurnCameraTo>},
    {"look_towards", Doing<LookTowards>},
    {"tilt_camera", Doing<TiltCamera>},
    {"zoom_camera", Doing<ZoomCamera>},
    {"player", DescribePlayer},
    {"camera_at_once", DescribeCamera},
    {"camera_detail", CameraDetail},
    {"frames_run", [](Play& play, const Value&) -> Value { return play.FramesRun(); }},
    {"in_the_way", InTheWay},
    {"inside_her", InsideHer},
};

}  // namespace

void Steer(Play& play, Vec3 direction) {
    const Vec3 seen = AngleAxis(-ViewYaw(), kUp) * direction;
    // Keys are all or nothing, so they get the whole push.
    const Vec2 stick(seen.x, seen.z);
    const Vec2 push = play.device == Device::Keyboard ? Normalized(stick) : stick;
    // A way held keeps the heading it was pressed on while the view swings of itself; a player who sees her go
    // astray of where she steers lets go a moment and presses again.
    if (heldWay.Holds(play.device, push) && std::abs(DeltaAngle(heldWay.viewYaw, ViewYaw())) > kAstrayDegrees) {
        heldWay = {};
        return play.Move({});
    }
    if (!heldWay.Holds(play.device, push)) heldWay = {WayPressed(play.device, push), ViewYaw()};
    play.Move(push);
}

namespace {

/// Stood a little short of the goal, closes in on it by short presses.
void TapTowards(Play& play, const std::function<Vec3()>& goal, float reach) {
    const auto left = [&] { return Length(Flat(goal() - Here())); };
    for (int tap = 0; tap < kMostTaps && left() > reach && left() < kTapMetres * Size(); ++tap) {
        Steer(play, Normalized(Flat(goal() - Here())) * kTapPush);
        play.RunFrames(kTapFrames);
        Stand(play);
    }
}

}  // namespace

void WalkTo(Play& play, const std::function<Vec3()>& goal, float reach, float seconds,
            const std::function<bool()>& done) {
    const auto left = [&] { return Length(Flat(goal() - Here())); };
    Route corners;
    std::vector<Vec3> snags;  // where something was in the way
    Vec3 checkpoint = Here();
    std::optional<float> firstStoodShort;
    const float deadline = Time::RealNow() + seconds;
    for (int frame = 0; !(done && done()); ++frame) {
        if (Time::RealNow() > deadline) {
            play.Move({});
            throw std::runtime_error(fmt::format("the walk ended {:.2f} m short, at {:.1f}, {:.1f}, {:.1f}{}", left(),
                                                 Here().x, Here().y, Here().z, Player().paused ? ", paused" : ""));
        }
        if (reach > 0 && left() - Speed() * Size() * kStoppingSeconds <= reach * 0.75f) {
            Stand(play);
            if (left() > reach && reach <= kTightMetres) {
                if (!firstStoodShort) firstStoodShort = Time::RealNow();
                if (Time::RealNow() - *firstStoodShort > kCirclingSeconds) TapTowards(play, goal, reach);
            }
            if (left() <= reach) return;
            checkpoint = Vec3(kInfinity);
        }
        if (frame % kFramesPerPlan == 0) corners = Plan(goal(), snags);
        while (corners.size() > 1 && Length(Flat(corners.front() - Here())) < kCornerMetres * Size())
            corners.erase(corners.begin());
        const Vec3 way = Normalized(Flat((corners.size() > 1 ? corners.front() : goal()) - Here()));

        if ((frame + 1) % kFramesPerProgressCheck == 0) {
            const bool stuck = Distance(std::exchange(checkpoint, Here()), Here()) < kLeastProgressMetres * Size();
            if (stuck && !Player().paused) {
                snags.push_back(Here() + way * kSnagMetres * Size());
                Sidestep(play, way, snags.size());
                corners = Plan(goal(), snags);
            }
        }
        Steer(play, way * Clamp((left() - reach) / Size() + 0.4f, 0.55f, 1));
        play.RunFrames();
    }
    Stand(play);
}

void TurnCamera(Play& play, float yaw) {
    const auto error = [yaw] { return DeltaAngle(ViewYaw(), yaw); };
    if (!Aim(play, InputAction::CameraHorizontal, error, kCameraToleranceDegrees, 20))
        throw std::runtime_error(fmt::format("the camera will not turn to {:.0f}", yaw));
}

}  // namespace mirelo
