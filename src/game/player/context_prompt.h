#pragma once

#include <string>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class UIControl;
class UIFollowTransform;

/// Chooses, each physics step, what the grab button would act on or whom the player could talk to, and shows it.
/// It sits on a trigger in front of the player.
class ContextPrompt : public Component, public PhysicsListener {
public:
    void SetTarget(SceneObject& target, const std::string& label, bool localize);
    void TalkTarget(SceneObject& npc);

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;

    Vec3 worldOffset;  ///< of the prompt over its target, at normal size
    Ref<UIFollowTransform> UIFollow;
    Ref<UIControl> uiControl;
    Ref<UIFollowTransform> talkPrompt;
    /// The talk prompt's control; it names whom the player would talk to.
    Ref<UIControl> talkControl;

    Ref<char_controller> player;
    Ref<SceneObject> currentTarget;
    Ref<SceneObject> currentTalk;
    bool useAnimal = false;  ///< the target is for the animal in the player's arms
    bool playerAvailable = false;
    bool talkAvailable = false;
    bool frameFirst = true;  ///< nothing has been chosen yet in this step

private:
    void OfferToFreeHands(SceneObject& thing);
    void OfferAnimal(SceneObject& thing);
    void OfferFood(SceneObject& thing);
    bool OfferUse(SceneObject& thing);
    void NameTalkTarget(SceneObject& npc);
};

}  // namespace mirelo
