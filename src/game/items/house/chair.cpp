#include "game/items/house/chair.h"

#include <algorithm>

#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_manager.h"
#include "game/player/char_controller.h"
#include "game/presentation/animation/simple_anim.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kReleaseSeconds = 0.5f;
constexpr float kMessageSeconds = 7;
constexpr float kGetUpSpeedFactor = 4;
constexpr float kLookAheadMetres = 10;
constexpr float kStandAsideMetres = 0.5f;
constexpr float kStandReachMetres = 0.2f;
/// Half the size of a seat that is not part of a piece.
constexpr float kLoneSeatMetres = 0.3f;
/// Her body over the ankles, as far as room to stand goes.
constexpr Vec3 kBodyHalf{0.15f, 0.3f, 0.15f};
constexpr float kWaistMetres = 0.45f;
/// Short of the spot before the seat by this, she may be held up by the piece, and sits from there.
constexpr float kFitsShortMetres = 0.4f;
/// A spot to stand before the seat lies this far within that area, not on its edge.
constexpr float kWellInside = 0.1f;
constexpr LayerMask kStandsIn =
    MaskOf(layer::kDefault, layer::kPole, layer::kFurniture, layer::kCombinedFurniture, layer::kDoor);

}  // namespace

void Chair::OnCreate() {
    if (promptLabel.empty()) promptLabel = "Sit";
}

void Chair::Use(SceneObject& user) {
    Admit(user);
    Sit();
    OnUse.Raise(user);
}

void Chair::Admit(SceneObject& user) {
    release.Stop();
    charplayer = user.Get<char_controller>();
    sitter = user;
    preSitPos = user.Position();
    const auto* npc = user.GetInChildren<NPC_Character>(Inactive::Include);
    offset = npc ? npc->chairOffset : Vec3();
    if (charplayer) {
        charplayer->sitting = true;
        charplayer->rigidbody->isKinematic = true;
    }
    inUse = true;
}

void Chair::Sit() {
    if (SimpleAnim* anim = AnimOf(sitter)) anim->PlayLoop(sitAnim.empty() ? "SitDown" : sitAnim);
    sitting = true;
}

void Chair::SitMessage(const std::string& text) {
    ShowAlert(text, kMessageSeconds);
}

void Chair::OnFrame() {
    if (!inUse || !sitter) return;
    if (!sitting) {
        const float step = kGetUpSpeedFactor * posSpeed * Time::Delta();
        return sitter->SetPosition(MoveTowards(sitter->Position(), StandingPlace(), step));
    }
    if (!disableMove) MoveOntoSeat();
    if (charplayer && WantsToStand()) Stop(*sitter);
}

// While a talk is open she stays seated beside whom she talks to: the button is the talk's then.
bool Chair::WantsToStand() {
    return Time::Scale() == 1 && !Dialogue().IsBusy() && mirelo::Use<Input>().Pressed(InputAction::Jump);
}

void Chair::MoveOntoSeat() {
    const Vec3 seat = Owner().LocalToWorld(sitPos + offset);
    sitter->SetPosition(MoveTowards(sitter->Position(), seat, posSpeed * Time::Delta()));
    // A townsperson in a talk turns on the seat to face the player, and back to the seat's way once it is over.
    const NPCManager* townsfolk = MireloGlobal::npc();
    if (townsfolk && townsfolk->currentTalking == sitter) return;
    const Vec3 ahead = Flat(Owner().LocalToWorld(chairForward * kLookAheadMetres) - sitter->Position());
    sitter->SetRotation(Slerp(sitter->Rotation(), LookRotation(ahead), turnSpeed * Time::Delta()));
}

void Chair::Stop(SceneObject&) {
    if (!sitting) return;
    StandUp();
    release = After(kReleaseSeconds, [this] { Release(); });
    OnStop.Raise();
}

void Chair::StopEmpty() {
    StopImmediate(nullptr);
}

void Chair::StopImmediate(SceneObject*) {
    if (!inUse) return;
    release.Stop();
    // The player is left free to walk, not standing in the seat; townsfolk are sent on by their own routes.
    if (charplayer && sitter) sitter->SetPosition(StandingPlace());
    StandUp();
    Release();
    OnStop.Raise();
}

void Chair::StandUp() {
    if (SimpleAnim* anim = AnimOf(sitter)) anim->StopLoop();
    sitting = false;
    if (charplayer) charplayer->rigidbody->isKinematic = false;
}

void Chair::Release() {
    inUse = false;
    if (charplayer) {
        charplayer->sitting = false;
        charplayer->rigidbody->isKinematic = false;
    }
    charplayer = nullptr;
    Unreserve();
}

std::optional<Vec3> Chair::PlaceOnLeaving(const SceneObject& user) const {
    return inUse && sitter == &user ? std::optional(StandingPlace()) : std::nullopt;
}

Bounds Chair::PieceBox() const {
    Bounds box;
    const SceneObject* piece = Owner().Parent();
    if (!piece) return {Vec3(-kLoneSeatMetres), Vec3(kLoneSeatMetres)};
    // The piece's own box, and those of its parts, such as a bench's planks.
    std::vector<const SceneObject*> parts{piece};
    parts.insert(parts.end(), piece->Children().begin(), piece->Children().end());
    for (const SceneObject* part : parts)
        if (const auto* solid = part->Get<Collider>(); solid && !solid->isTrigger && part != &Owner())
            box.Include(LocalBounds(*solid));
    if (box.Empty()) box = {Vec3(-kLoneSeatMetres), Vec3(kLoneSeatMetres)};
    return box;
}

// Corner to corner of the solid's box, in the seat's space.
Bounds Chair::LocalBounds(const Collider& solid) const {
    const Bounds world = solid.WorldBounds();
    Bounds local;
    for (int corner = 0; corner < 8; ++corner) local.Include(Owner().WorldToLocal(world.Corner(corner)));
    return local;
}

bool Chair::SitsDownFrom(Vec3 local) const {
    return local.x >= beforeSeat.min.x && local.x <= beforeSeat.max.x && local.z >= beforeSeat.min.z &&
           local.z <= beforeSeat.max.z;
}

bool Chair::RoomAt(Vec3 local, float height) const {
    Vec3 place = Owner().LocalToWorld(local);
    place.y = height + kWaistMetres;
    const SceneObject* piece = Owner().Parent();
    for (const Collider* solid : mirelo::Use<Physics>().OverlapBox(place, kBodyHalf, Owner().Rotation(), kStandsIn))
        if (!solid->isTrigger && !(piece && solid->Owner().IsWithin(*piece))) return false;
    return true;
}

bool Chair::ThroughPiece(Vec3 from, Vec3 to, float height) const {
    const SceneObject* piece = Owner().Parent();
    if (!piece) return false;
    const auto level = [&](Vec3 local) {
        Vec3 place = Owner().LocalToWorld(local);
        place.y = height + kWaistMetres;
        return place;
    };
    const Vec3 start = level(from), way = level(to) - start;
    const float metres = Length(way);
    if (metres <= 0) return false;
    for (const RaycastHit& hit : mirelo::Use<Physics>().SphereCastAll(start, kBodyHalf.x, way, metres, kStandsIn))
        if (hit.collider->Owner().IsWithin(*piece)) return true;
    return false;
}

std::optional<std::vector<Vec3>> Chair::WayToUse(Vec3 from) const {
    const Vec3 at = Owner().WorldToLocal(from);
    if (SitsDownFrom(at)) return std::vector<Vec3>{};
    const Bounds piece = PieceBox();
    const float front =
        std::clamp(piece.max.z + bodyRadius, beforeSeat.min.z + kWellInside, beforeSeat.max.z - kWellInside);
    // To the far side from beside the piece, she crosses behind it, from its corner on her side, where there is room;
    // else along her own depth, as before a bench whose back stands against a hedge; else out before it first, from
    // level with its side. A way through the piece itself is none.
    enum class Round { Behind, AlongHerDepth, BeforeIt };
    const float crossing = std::min(at.z, piece.min.z - bodyRadius);
    const float nearSide = at.x >= 0 ? piece.max.x + bodyRadius : piece.min.x - bodyRadius;
    // The last leg, into the spot before the seat, she walks as far as she fits: its end may lie within her width of
    // the piece, but not the rest of it.
    const auto clear = [&](const std::vector<Vec3>& way) {
        if (!std::ranges::all_of(way, [&](Vec3 point) { return RoomAt(point, from.y); })) return false;
        Vec3 leg = at;
        for (const Vec3& point : way) {
            const bool last = &point == &way.back();
            const Vec3 to = last ? MoveTowards(point, leg, kFitsShortMetres) : point;
            if (ThroughPiece(leg, to, from.y)) return false;
            leg = point;
        }
        return true;
    };
    // Her own side first; the straight way in first, then beside the front edge, as at a stool pushed under a table.
    for (const float out : {at.x >= 0 ? 1.0f : -1.0f, at.x >= 0 ? -1.0f : 1.0f}) {
        const float side = out > 0 ? piece.max.x + bodyRadius : piece.min.x - bodyRadius;
        const float edge = std::clamp(side, beforeSeat.min.x + kWellInside, beforeSeat.max.x - kWellInside);
        const bool across = out * at.x < out * side;
        const bool mayGoBehind = across && out * at.x < 0 && at.z > crossing;
        for (const Vec3& end : {Vec3(0, 0, front), Vec3(edge, 0, beforeSeat.min.z + kWellInside)}) {
            for (const Round round : {Round::Behind, Round::AlongHerDepth, Round::BeforeIt}) {
                if (round == Round::Behind && !(mayGoBehind && at.z < end.z)) continue;
                if (round == Round::BeforeIt && !(across && at.z < end.z)) continue;
                std::vector<Vec3> way;
                if (round == Round::Behind) way.push_back({nearSide, 0, crossing});
                if (round == Round::BeforeIt) way.push_back({at.x, 0, end.z});
                if (at.z < end.z && across && round != Round::BeforeIt)
                    way.push_back({side, 0, round == Round::Behind ? crossing : at.z});
                if (at.z < end.z && round != Round::BeforeIt) way.push_back({side, 0, end.z});
                way.push_back(end);
                if (!clear(way)) continue;
                for (Vec3& point : way) {
                    point = Owner().LocalToWorld(point);
                    point.y = from.y;
                }
                return way;
            }
        }
    }
    // Hemmed in, as behind a stool pushed up to a table, she slides in sideways from where she stands beside it, as
    // the seat takes her; only through its back is there no way.
    if (BesideIt(at, piece)) return std::vector<Vec3>{};
    return std::nullopt;
}

bool Chair::BesideIt(Vec3 local, const Bounds& piece) {
    return local.z >= piece.min.z;
}

Vec3 Chair::ValidNavPos() {
    if (moveToPosition) return Owner().Position();
    const Vec3 sides[] = {{}, chairForward, kRight, -kRight, -chairForward};
    for (const Vec3& side : sides)
        if (const auto found = NavPosNear(Owner().LocalToWorld(side * kStandAsideMetres), kStandReachMetres))
            return *found;
    return RandomNavPos(kNavTries - std::ssize(sides));
}

}  // namespace mirelo
