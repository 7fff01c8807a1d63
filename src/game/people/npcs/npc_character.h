#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/people/biome.h"
#include "game/people/npcs/walking.h"

namespace mirelo {

class Animator;
class BlendShapeAnimator;
class Collider;
class LookAt;
class NPCManager;
class NPCNav;
class UiText;

/// The side of a townsperson that can be talked to. It is on a child of their root, beside the talk trigger.
class NPC_Character : public Component {
public:
    bool disableConversation = false;
    /// The actor's name in the dialogue database.
    std::string character;
    Biome biome = Biome::Heart;
    bool hideOnMap = false;
    Color favColor = kWhite;
    Vec3 chairOffset;
    Ref<SceneObject> Head;
    Ref<SceneObject> hand;
    std::vector<AudioClipPtr> voice;
    /// Keeps them switched off.
    bool tempHide = false;
    /// Whether a quest has a word for the player with her now; one who has is kept where she is as the player comes.
    std::function<bool()> wantedByQuest;
    bool maintainParent = false;

    // Found when created
    Ref<BlendShapeAnimator> shapeAnim;
    Ref<LookAt> lookAtIK;
    Ref<NPCNav> nav;
    Ref<NPCManager> npcManager;
    Ref<SceneObject> NPCRoot;
    Ref<Collider> talkTrigger;
    Ref<Animator> anim;

    void EnterDialogueTrigger();
    void ExitDialogueTrigger();
    void OnDialogue();
    void OnStopDialogue();
    /// Someone on her way whom the player comes up to stops and turns to the player for a moment, so that a talk
    /// needs no chase. She waits once, then goes on until she has been let be for a while. Called each frame while
    /// the player comes up to her.
    void WaitForPlayer();
    /// One a quest wants a word with stays at what she does, seated or standing, for a player who comes to talk; one
    /// stopped on her way for the player waits on. Called each frame while the player heads her way.
    void KeepForTalk(bool walkedUp);
    /// The talk button pressed with her a few steps off stops her and turns her to the player for the wait, wherever
    /// she is bound. Seated, or at her shop, she stays as she is, and at what she does until the player has turned.
    void CallOver();
    /// The player went off before the wait ran out.
    void StopWaiting();
    bool WaitingForPlayer() const { return patience.Waiting(); }
    void PlayerSteppedUp();

    /// Writes the actor field "CurrentLocation"; an empty name clears it.
    void SetLocation(const std::string& name);
    void SetNameColor(UiText& label) const;
    /// Relaxes the face in a moment.
    void DefaultExpression();
    void DoTempHide(bool hide) { tempHide = hide; }
    void DisableNPC() { NPCRoot->SetActive(false); }
    void EnableNPC() { NPCRoot->SetActive(true); }

    // The levels of detail: far, middle and near.
    void OutsideCull();
    void OutsideRange();
    void InsideRange();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void SetAnimated(bool on);
    void SetAttentive(bool on);
    void ShowPrompt(bool shown);
    bool WantedByQuest() const { return wantedByQuest && wantedByQuest(); }

    /// Unless a talk began while she waited, which keeps her.
    void GoOn();
    void StandFor();

    RoutineHandle relaxing;
    TalkPatience patience;
    bool soughtOut = false;  // the player walked up to her as she stood for them
};

/// Offers the sequencer commands Face(expression, subject) and Focus(, subject) to conversations.
void RegisterTownsfolkCommands();

}  // namespace mirelo
