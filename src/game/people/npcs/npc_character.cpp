#include "game/people/npcs/npc_character.h"

#include "engine/animation/animator.h"
#include "engine/animation/look_at.h"
#include "engine/core/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/proximity_selector.h"
#include "engine/dialogue/sequencer_command.h"
#include "engine/dialogue/ui/typewriter_effect.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "game/people/npcs/npc_manager.h"
#include "game/people/npcs/npc_nav.h"
#include "game/player/use_object.h"
#include "game/presentation/animation/blend_shape_animator.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {
namespace {

constexpr const char* kDefaultExpression = "Default";
constexpr float kRelaxSeconds = 2;
constexpr float kWalkingSpeed = 0.5f;  // metres a second
// One on her way to something right by the player, such as the café's counter, is coming to her anyway.
constexpr float kComingAnywayMetres = 2;
// She is asked each frame the player comes up to her: this carries her over a glance aside, or a step round a chair.
constexpr float kKeptForTalkSeconds = 3;

/// A `T` at or below the subject, or else anywhere on the character that the subject is a part of.
template <class T>
T* FindOnCharacter(SceneObject& subject) {
    if (T* found = subject.GetInChildren<T>()) return found;
    const Animator* animator = subject.GetInParents<Animator>();
    return animator ? animator->Owner().GetInChildren<T>(Inactive::Include) : nullptr;
}

class FaceCommand : public SequencerCommand {
    void Begin() override {
        SceneObject* subject = Subject(1);
        const Ref<BlendShapeAnimator> face = subject ? FindOnCharacter<BlendShapeAnimator>(*subject) : nullptr;
        const std::string name = subject ? subject->name : Parameter(1);
        if (subject && !face && !subject->GetInParents<Animator>()) return Finish();
        if (!face) return GiveUp(name, fmt::format("No BlendShapeAnimator component found on {}.", name));
        if (Parameter(0).empty()) return GiveUp(name, "expression name is blank.");
        LogDebug("{}: Sequencer: Expression({}, {},...)", kDialogueLogTag, Parameter(0), name);

        const auto set = [this, face] {
            if (face) face->SetExpression(Parameter(0));
            Finish();
        };
        if (Parameter(0) != kDefaultExpression) return set();
        After(kRelaxSeconds, set);
    }

    void GiveUp(const std::string& subject, const std::string& reason) {
        LogWarning("{}: Sequencer: Expression({}, {},...) command: {}", kDialogueLogTag, Parameter(0), subject, reason);
        Finish();
    }
};

class FocusCommand : public SequencerCommand {
    void Begin() override {
        SceneObject* subject = Subject(1);
        if (NPC_Character* character = subject ? FindOnCharacter<NPC_Character>(*subject) : nullptr) {
            character->OnDialogue();
        } else {
            LogError("{}: there is no townsperson \"{}\"", Owner().name, Parameter(1));
        }
        Finish();
    }
};

}  // namespace

void RegisterTownsfolkCommands() {
    Dialogue().RegisterCommand<FaceCommand>("Face");
    Dialogue().RegisterCommand<FocusCommand>("Focus");
}

void NPC_Character::OnCreate() {
    talkTrigger = Owner().Get<Collider>();
    npcManager = FindComponent<NPCManager>();
    anim = Owner().GetInParents<Animator>();
    NPCRoot = anim->Owner();
    shapeAnim = NPCRoot->GetInChildren<BlendShapeAnimator>();
    lookAtIK = Owner().GetInParents<LookAt>();
    if (lookAtIK) lookAtIK->target = npcManager->playerHead;
    nav = Owner().GetInParents<NPCNav>();
    if (disableConversation) talkTrigger->SetEnabled(false);
}

void NPC_Character::OnFirstFrame() {
    if (!maintainParent) NPCRoot->SetParent(nullptr);
}

void NPC_Character::ShowPrompt(bool shown) {
    if (npcManager->talkPrompt) npcManager->talkPrompt->SetActive(shown);
}

void NPC_Character::EnterDialogueTrigger() {
    if (npcManager->promptFollow) npcManager->promptFollow->SetTransform(&Owner());
    ShowPrompt(true);
}

void NPC_Character::ExitDialogueTrigger() {
    ShowPrompt(false);
    // One waiting for her is let go by the wait's own end, so that somebody nearer passing by does not end it.
    if (nav && !patience.Waiting()) nav->ResumeNav();
}

void NPC_Character::OnDialogue() {
    relaxing.Stop();
    npcManager->currentTalking = NPCRoot;
    if (npcManager->typewriterEffect) npcManager->typewriterEffect->SetVoice(voice);
    npcManager->HandTalkInterfaceTo(Owner(), favColor);
    ShowPrompt(false);
    if (!nav) return;
    nav->PauseNav();
    nav->Rotate(*npcManager->playerHead);
}

void NPC_Character::OnStopDialogue() {
    npcManager->currentTalking = nullptr;
    patience.AfterTalk(Time::Now());
    if (nav) {
        nav->ResumeNav();
        nav->LetGo();
    }
    // Their talk mark stays away once they have had their say; it is back when she next comes up to them.
    DefaultExpression();
}

void NPC_Character::WaitForPlayer() {
    if (!nav) return;
    const float now = Time::Now();
    if (patience.RunsOut(now)) return GoOn();
    // She keeps turned to a player who steps round her.
    if (patience.Waiting()) return nav->Rotate(*npcManager->playerHead);
    if (!nav->OnTheWay() || nav->paused || !patience.CanWait(now)) return;
    const Vec3 player = npcManager->playerHead->Position();
    if (nav->activity && Length(Flat(nav->activity->Owner().Position() - player)) < kComingAnywayMetres) return;
    patience.Begin(now);
    soughtOut = false;
    StandFor();
}

void NPC_Character::KeepForTalk(bool walkedUp) {
    if (!nav || !WantedByQuest()) return;
    // Stopped on her way by a player who walked up to her, she waits on while the player stands before her: the wait
    // that runs out is for one who only stood by as she passed.
    if (nav->OnTheWay()) {
        soughtOut = patience.Waiting() && (soughtOut || walkedUp);
        if (!soughtOut) return;
        patience.Hold(Time::Now());
    }
    nav->KeepFor(kKeptForTalkSeconds);
}

void NPC_Character::CallOver() {
    if (!nav || npcManager->currentTalking == NPCRoot) return;
    // Seated or standing at what she does, she stays there while the player turns to her.
    if (!nav->OnTheWay()) return nav->KeepFor(kKeptForTalkSeconds);
    if (nav->paused && !patience.Waiting()) return;
    patience.Call(Time::Now());
    StandFor();
}

void NPC_Character::StandFor() {
    nav->PauseNav();
    nav->Rotate(*npcManager->playerHead);
}

void NPC_Character::PlayerSteppedUp() {
    patience.SteppedUp(Time::Now());
}

void NPC_Character::StopWaiting() {
    if (patience.Left(Time::Now())) GoOn();
}

void NPC_Character::GoOn() {
    if (nav && npcManager->currentTalking != NPCRoot) nav->ResumeNav();
}

void NPC_Character::SetLocation(const std::string& name) {
    const ScriptValue place = name.empty() ? ScriptValue() : ScriptValue(name);
    if (Story().GetActorField(character, "CurrentLocation") == place) return;
    Story().SetActorField(character, "CurrentLocation", place);
    // The tracker may say where somebody is.
    Story().OnQuestsChanged.Raise();
}

void NPC_Character::SetNameColor(UiText& label) const {
    label.color = favColor;
}

void NPC_Character::DefaultExpression() {
    if (shapeAnim) relaxing = After(kRelaxSeconds, [this] { shapeAnim->SetExpression(kDefaultExpression); });
}

void NPC_Character::SetAnimated(bool on) {
    if (nav) {
        nav->agent->avoidOthers = on;
        nav->animating = on;
        on ? nav->AutoShow() : nav->AutoHide();
    }
    anim->SetEnabled(on);
    Owner().SetActive(on);
}

void NPC_Character::SetAttentive(bool on) {
    if (shapeAnim) shapeAnim->SetEnabled(on);
    if (lookAtIK) lookAtIK->target = on ? npcManager->playerHead : nullptr;
    talkTrigger->SetEnabled(on && !disableConversation);
}

void NPC_Character::OutsideCull() {
    SetAnimated(false);
    SetAttentive(false);
}

void NPC_Character::OutsideRange() {
    SetAnimated(true);
    SetAttentive(false);
    const UIFollowTransform* prompt = npcManager->promptFollow;
    if (prompt && prompt->WorldTransform == &Owner() && npcManager->talkPrompt->ActiveSelf()) {
        ShowPrompt(false);
        if (npcManager->proximity) npcManager->proximity->ClearCurrent();
    }
    if (nav && nav->traveling && nav->desiredVelocity > kWalkingSpeed) anim->SetBool("LoopAction", false);
}

void NPC_Character::InsideRange() {
    if (nav && nav->hidden) return OutsideRange();
    // Someone woken from sleep while far off is shown, but still in the cheap mode.
    SetAnimated(true);
    SetAttentive(true);
}

}  // namespace mirelo
