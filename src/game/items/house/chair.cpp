#include "game/items/house/chair.h"

#include "engine/dialogue/alerts.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/input_action.h"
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
    if (charplayer && Time::Scale() == 1 && mirelo::Use<Input>().Pressed(InputAction::Jump)) Stop(*sitter);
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

bool Chair::OfferedFrom(Vec3 place) const {
    const auto* area = Owner().Get<BoxCollider>();
    if (!area || !area->isTrigger) return true;
    const Vec3 at = Owner().WorldToLocal(place) - area->center;
    return std::abs(at.x) <= area->size.x / 2 && std::abs(at.z) <= area->size.z / 2;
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
